/*
 * Covers ClientEvent: registration with an owner, removal, delivery, and what happens when
 * listeners change the event or throw while it is delivering. Each listener appends characters to
 * the shared string heard, so one comparison checks who was called, how often and in which order.
 * The fixture's client matters too, because registrations end with it.
 */
#include <cctype>
#include <memory>
#include <string>

#include "support/client/ClientTest.h"

namespace twofold {
namespace {

class ClientEventTest : public ClientTest {
protected:
    ClientEvent event;
    Object owner;
    std::string heard;
};

// Hears an event by writing its name, in small or capital letters.
struct Ear : Object {
    Ear(std::string& heard, char name) : heard(heard), name(name) {}
    void Hear() { heard += name; }
    void Shout() { heard += static_cast<char>(std::toupper(name)); }

    std::string& heard;
    char name;
};

TEST_F(ClientEventTest, RemoveEndsTheLastRegistrationOfThatListenerByThatOwner) {
    Ear a(heard, 'a'), b(heard, 'b');
    event.Register(&a, &Ear::Hear);
    event.Register(&a, &Ear::Shout);
    event.Register(&a, &Ear::Hear);
    event.Register(&b, &Ear::Hear);
    // A lambda has no method to name in Remove, so this one stays until RemoveAll and writes the
    // round's digit as the end mark.
    event.Register(&b, [&](const EventArgs& args) { heard += args.Get<char>(0); });
    const auto deliver = [&](char round) {
        event.Trigger(round);
        heard += ' ';
    };
    deliver('1');
    // Hear is registered twice for a, and the later one goes: "aAab" becomes "aAb".
    event.Remove(&a, &Ear::Hear);
    deliver('2');
    event.Remove(&a, &Ear::Shout);
    // b never registered Shout, so nothing changes.
    event.Remove(&b, &Ear::Shout);
    deliver('3');
    event.Remove(&b, &Ear::Hear);
    event.Remove(&a, &Ear::Hear);
    event.Remove(&a, &Ear::Hear);
    deliver('4');
    event.RemoveAll();
    deliver('5');
    EXPECT_EQ(heard, "aAab1 aAb2 ab3 4  ");
}

TEST_F(ClientEventTest, ListenersEndWithTheirOwnerAndWithTheClient) {
    {
        Object passing;
        event.Register(&passing, [&] { heard += "passing"; });
    }
    event.Register(&owner, [&] { heard += "lasting"; });
    event.Trigger();
    Kill();
    // Without a running client the registration is dropped, and the later Start does not revive
    // it.
    event.Register(&owner, [&] { heard += "too early"; });
    event.Trigger();
    Start();
    event.Trigger();
    EXPECT_EQ(heard, "lasting");
}

TEST_F(ClientEventTest, AListenerThatThrowsEndsOnlyThatDelivery) {
    event.Register(&owner, [&](const EventArgs& args) { heard += std::to_string(args.Get<int>(0)); });
    event.Register(&owner, [&] { heard += '!'; });
    // Asking for an int where a double was sent throws, so the second listener misses this round
    // but hears the next.
    event.Trigger(1.5);
    event.Trigger(7);
    EXPECT_EQ(heard, "7!");
    expectedExceptions = 1;
}

TEST_F(ClientEventTest, AListenerMayClearItsEventWhileItRuns) {
    event.Register(&owner, [&] {
        event.RemoveAll();
        // Still runs after RemoveAll, so the captures of the running listener must outlive its
        // registration.
        heard += 'a';
    });
    event.Register(&owner, [&] { heard += 'b'; });
    event.Trigger();
    event.Trigger();
    EXPECT_EQ(heard, "ab");
}

TEST_F(ClientEventTest, ADeliveryCallsWhomItBeganWithWhileTheirOwnersLive) {
    Ear removed(heard, 'r'), added(heard, 'n');
    auto doomed = std::make_unique<Ear>(heard, 'd');
    event.Register(&owner, [&] {
        heard += '>';
        event.Remove(&removed, &Ear::Hear);
        event.Register(&added, &Ear::Hear);
        doomed.reset();
    });
    event.Register(&removed, &Ear::Hear);
    event.Register(doomed.get(), &Ear::Hear);
    event.Trigger();
    heard += ' ';
    event.Trigger();
    // The first round works on the list it began with: removed is still called, added is not, and
    // doomed is skipped because its owner is gone. In the second round added is heard once, since
    // its new registration again comes too late.
    EXPECT_EQ(heard, ">r >n");
}

}  // namespace
}  // namespace twofold
