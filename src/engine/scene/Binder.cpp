/*
 * Binds the components of an instance to their template elements, and joins events to the actions
 * they name. BindAll binds every component first, while offers and requests only gather in one
 * shared Wiring, and joins them afterwards, so an event can name an action of a component bound
 * later. Each Binder notes which attributes and children were asked for, and then fails on the
 * rest.
 */
#include "engine/scene/Binder.h"

#include "engine/core/Strings.h"

namespace twofold {
namespace {

// Searches depth first, without testing the starting node itself. A child of the right name that
// lacks the rest of the path does not end the search, which goes on below it and then beside it.
Node* FindNamed(Node* node, std::string_view name, std::string_view rest) {
    for (Node* child : node->Children()) {
        Node* found = child->Name() == name ? child->Find(rest) : nullptr;
        if (!found) found = FindNamed(child, name, rest);
        if (found) return found;
    }
    return nullptr;
}

}  // namespace

// The actions and events of one instance, joined once all its components are bound.
struct Binder::Wiring {
    struct Offer {
        Component* owner;
        // A view of the element's tag, so the elements must outlive the wiring, as they do within
        // BindAll.
        std::string_view type;
        std::string name;
        HandlerFactory makeHandler;
    };
    struct Request {
        Node* node;
        const Attribute* attribute;
        Connector connect;
    };

    const Offer* Find(std::string_view action, Node* from) const {
        const size_t dot = action.find('.');
        const std::string_view type = dot == action.npos ? std::string_view{} : action.substr(0, dot);
        const std::string_view name = dot == action.npos ? action : action.substr(dot + 1);
        // Climbs from the event's node to the root, then makes one last round with a null node, in
        // which an offer from anywhere matches. On equal terms the one offered first wins.
        for (Node* node = from;; node = node->Parent()) {
            for (const Offer& offer : offers) {
                const bool matches = offer.name == name && (type.empty() || offer.type == type);
                if (matches && (!node || offer.owner->GetNode() == node)) return &offer;
            }
            if (!node) return nullptr;
        }
    }

    void Join(const Request& request) const {
        const Attribute& attribute = *request.attribute;
        for (std::string_view action : Split(attribute.value, ';')) {
            std::optional<Attribute> argument;
            // "Board.Show(2)" becomes the action "Board.Show" with the argument "2". The brackets
            // are cut off before Find looks for a dot, or the one in "Show(0.5)" would end a type
            // name. The argument keeps the attribute's name and place, so that a bad value is
            // reported there.
            if (const size_t open = action.find('('); open != action.npos && action.ends_with(')')) {
                argument = {attribute.name, std::string(action.substr(open + 1, action.size() - open - 2)),
                            attribute.where};
                action = action.substr(0, open);
            }
            const Offer* offer = Find(action, request.node);
            if (!offer) attribute.where.Fail("unknown action " + std::string(action));
            // The argument ends with this round, so the factory must read its value now and not
            // when the event comes.
            request.connect(offer->owner, offer->makeHandler(argument ? &*argument : nullptr));
        }
    }

    std::vector<Offer> offers;
    std::vector<Request> requests;
};

void Binder::BindAll(std::span<const std::pair<Component*, const Element*>> components) {
    Wiring wiring;
    for (const auto& [component, element] : components) {
        Binder bind(*component, *element, wiring);
        // Read here on behalf of all components, so that "enabled" is not left over. Without the
        // attribute the component's state is not touched.
        if (bool enabled = true; bind.Field("enabled", enabled)) component->SetEnabled(enabled);
        component->Bind(bind);
        bind.RejectLeftovers();
    }
    for (const Wiring::Request& request : wiring.requests) wiring.Join(request);
}

void Binder::Each(std::string_view tag, const std::function<void(Binder&)>& bindOne) {
    for (const Element& child : element_.children) {
        if (child.tag != tag) continue;
        // This accounts for the child itself only. What the child holds is checked by its own
        // Binder, which starts with an empty list.
        taken_.push_back(&child);
        Binder bind(component_, child, wiring_);
        bindOne(bind);
        bind.RejectLeftovers();
    }
}

// Attributes must be read through here, since one that is not noted is refused as left over.
const Attribute* Binder::Take(std::string_view name) {
    const Attribute* attribute = element_.Find(name);
    if (attribute) taken_.push_back(attribute);
    return attribute;
}

// "#Name/Rest" starts from the first node of that name below the component's node, or else below the nearest node
// above it that has one.
Node* Binder::Resolve(const Attribute& reference) const {
    const std::string_view path = reference.value;
    Node* found = nullptr;
    if (path.starts_with('#')) {
        // "#Shop/Buy" gives the name "Shop" and the rest "Buy". For "#Shop" the slash counts as
        // the end of the text and the rest is empty; the bounds keep substr from throwing.
        const size_t slash = std::min(path.find('/'), path.size());
        const std::string_view rest = path.substr(std::min(slash + 1, path.size()));
        for (Node* scope = component_.GetNode(); scope && !found; scope = scope->Parent()) {
            found = FindNamed(scope, path.substr(1, slash - 1), rest);
        }
    } else {
        found = component_.GetNode()->Find(path);
    }
    if (!found) reference.where.Fail(reference.name + " names " + reference.value + ", and there is no such node");
    return found;
}

void Binder::AddAction(std::string_view name, HandlerFactory factory) {
    // The type is the tag of this Binder's element, which inside Each is the child's tag and not
    // the component's.
    wiring_.offers.push_back({&component_, element_.tag, std::string(name), std::move(factory)});
}

void Binder::AddEvent(std::string_view name, Connector connect) {
    // An event that the template does not mention makes no request, and its signal is left
    // unconnected.
    if (const Attribute* attribute = Take(name)) {
        wiring_.requests.push_back({component_.GetNode(), attribute, std::move(connect)});
    }
}

void Binder::RejectLeftovers() const {
    // Compares addresses and not names, so of two children with the same tag each must have been
    // taken itself.
    const auto wasTaken = [this](const void* part) { return std::ranges::find(taken_, part) != taken_.end(); };
    for (const Attribute& attribute : element_.attributes) {
        if (!wasTaken(&attribute)) attribute.where.Fail(element_.tag + " has no attribute " + attribute.name);
    }
    for (const Element& child : element_.children) {
        if (!wasTaken(&child)) child.where.Fail(element_.tag + " takes no <" + child.tag + ">");
    }
}

}  // namespace twofold
