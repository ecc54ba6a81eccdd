#include "support/client/ClientTest.h"

namespace twofold {
namespace {

class ClientEventTest : public ClientTest {
protected:
    ClientEvent event;
    Object owner;
    std::string heard;
};

TEST_F(ClientEventTest, RemoveEndsTheLatestRegistrationOfItsOwner) {
    Object other;
    event.Register(&owner, [&] { heard += 'a'; });
    event.Register(&owner, [&] { heard += 'b'; });
    event.Register(&other, [&](const EventArgs& args) { heard += args.Get<char>(0); });
    event.Trigger('1');
    event.Remove(&owner);
    event.Trigger('2');
    event.RemoveAll();
    event.Trigger('3');
    EXPECT_EQ(heard, "ab1a2");
}

TEST_F(ClientEventTest, ListenersEndWithTheirOwnerAndWithTheClient) {
    {
        Object passing;
        event.Register(&passing, [&] { heard += "passing"; });
    }
    event.Register(&owner, [&] { heard += "lasting"; });
    event.Trigger();
    Kill();
    event.Register(&owner, [&] { heard += "too early"; });
    event.Trigger();
    Start();
    event.Trigger();
    EXPECT_EQ(heard, "lasting");
}

TEST_F(ClientEventTest, AListenerThatThrowsEndsOnlyThatDelivery) {
    event.Register(&owner, [&](const EventArgs& args) { heard += std::to_string(args.Get<int>(0)); });
    event.Register(&owner, [&] { heard += '!'; });
    event.Trigger(1.5);
    event.Trigger(7);
    EXPECT_EQ(heard, "7!");
    expectedExceptions = 1;
}

TEST_F(ClientEventTest, AListenerMayClearItsEventWhileItRuns) {
    event.Register(&owner, [&] {
        event.RemoveAll();
        heard += 'a';
    });
    event.Register(&owner, [&] { heard += 'b'; });
    event.Trigger();
    EXPECT_EQ(heard, "a");
}

}  // namespace
}  // namespace twofold
