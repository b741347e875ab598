/*
 * Checks the event bus by the frame in which each handler is called. Announcing puts an event in a
 * queue, and a frame's step takes one event from it and calls the handlers subscribed at that
 * moment, in order of subscription. Listener components write frame number and tag into one shared
 * list, so a single comparison covers order, timing and missed calls. The optional callback of a
 * listener lets a test subscribe, announce or throw in the middle of a delivery.
 */
#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/frame/EventManager.h"
#include "tests/game/frame/FrameFixture.h"

namespace Orvo::FrameTests {
namespace {

/// A subscriber that writes "<frame>:<tag>" for every call and may act when called.
class Listener : public Engine::Component {
public:
    // Points at the fixture's list and must be set before the first event, as Record uses it
    // unchecked.
    std::vector<std::string>* calls = nullptr;
    std::string tag;
    std::function<void(const std::any&)> onCall;

    void OnEvent(const std::any& data) { Record(data, tag); }
    // A second method on the same object, so tests can tell whether a handler is identified by the
    // object alone or by object and method.
    void OnOther(const std::any& data) { Record(data, tag + "/other"); }

private:
    void Record(const std::any& data, const std::string& name) {
        // Written before the callback runs, so the call of a handler that throws is still on
        // record.
        calls->push_back(std::to_string(Engine::Time::frameCount()) + ":" + name);
        if (onCall) {
            onCall(data);
        }
    }
};

class EventManagerTest : public FrameTest {
protected:
    // The base fixture has already built the runtime at this point, so the bus can be created in
    // it.
    EventManagerTest() : bus(EventManager::Instance()) {}

    Listener* MakeListener(const std::string& tag) {
        // Each listener sits on its own object, so one can be destroyed without touching the
        // others.
        auto* listener = runtime.CreateObject(tag)->AddComponent<Listener>();
        listener->calls = &calls;
        listener->tag = tag;
        return listener;
    }

    EventManager* bus;
    std::vector<std::string> calls;
};

using Calls = std::vector<std::string>;

// Four events take four frames: coins in frame 1, the unheard one in frame 2, coins again in frame
// 3 and the purchase in frame 4. The gap at 2 shows that an event without handlers still uses up
// its frame.
TEST_F(EventManagerTest, HandsOutOneEventPerFrameInAnnouncementOrder) {
    Listener* a = MakeListener("a");
    Listener* b = MakeListener("b");
    bus->Subscribe(EventType::CoinAmountChanged, a, &Listener::OnEvent);
    bus->Subscribe(EventType::CoinAmountChanged, b, &Listener::OnEvent);
    bus->Subscribe(EventType::BuyCharacter, a, &Listener::OnOther);

    bus->Annouce(EventType::CoinAmountChanged);
    bus->Annouce(EventType::ProfileReloaded);  // nobody listens: dropped in its own frame
    bus->Annouce(EventType::CoinAmountChanged);
    bus->Annouce(EventType::BuyCharacter);
    EXPECT_TRUE(calls.empty()) << "announcing never calls a handler";

    // One frame more than there are events, so a step with an empty queue is covered too.
    Step(5);
    EXPECT_EQ(calls, (Calls{"1:a", "1:b", "3:a", "3:b", "4:a/other"}));
    EXPECT_EQ(bus->QueuedCount(), 0u);
}

TEST_F(EventManagerTest, AHandlerIsOneObjectAndMethodHoweverOftenSubscribed) {
    Listener* a = MakeListener("a");
    Listener* b = MakeListener("b");
    bus->Subscribe(EventType::OnChangeLanguage, a, &Listener::OnEvent);
    bus->Subscribe(EventType::OnChangeLanguage, a, &Listener::OnEvent);
    bus->Subscribe(EventType::OnChangeLanguage, a, &Listener::OnOther);
    bus->Subscribe(EventType::OnChangeLanguage, b, &Listener::OnEvent);
    bus->Annouce(EventType::OnChangeLanguage);
    Step();
    // The repeated subscription of the same method counts once, while the other method of the same
    // object is a handler of its own and keeps its place before b.
    EXPECT_EQ(calls, (Calls{"1:a", "1:a/other", "1:b"}));

    // One unsubscribe, from a handler built afresh, removes it completely; removing what is
    // not there does nothing.
    bus->Unsubscribe(EventType::OnChangeLanguage, a, &Listener::OnEvent);
    bus->Unsubscribe(EventType::OnChangeLanguage, a, &Listener::OnEvent);
    // b stays subscribed to OnChangeLanguage, so its call below shows that unsubscribing touches
    // just the named event type.
    bus->Unsubscribe(EventType::ThemeChanged, b, &Listener::OnEvent);
    calls.clear();
    bus->Annouce(EventType::OnChangeLanguage);
    Step();
    EXPECT_EQ(calls, (Calls{"2:a/other", "2:b"}));
}

// In frame 1 the first handler adds "late" and removes "second", yet "second" is still called and
// "late" is not. Both changes show in frame 2.
TEST_F(EventManagerTest, ADeliveryUsesTheChainAsItStoodWhenItBegan) {
    Listener* first = MakeListener("first");
    Listener* second = MakeListener("second");
    Listener* late = MakeListener("late");
    first->onCall = [&](const std::any&) {
        // Limits the changes to the first delivery; the second one then merely shows their effect.
        if (Engine::Time::frameCount() == 1) {
            bus->Subscribe(EventType::OnChangeLanguage, late, &Listener::OnEvent);
            bus->Unsubscribe(EventType::OnChangeLanguage, second, &Listener::OnEvent);
        }
    };
    bus->Subscribe(EventType::OnChangeLanguage, first, &Listener::OnEvent);
    bus->Subscribe(EventType::OnChangeLanguage, second, &Listener::OnEvent);

    bus->Annouce(EventType::OnChangeLanguage);
    bus->Annouce(EventType::OnChangeLanguage);
    Step(2);
    EXPECT_EQ(calls, (Calls{"1:first", "1:second", "2:first", "2:late"}));
}

TEST_F(EventManagerTest, AnEventAnnouncedByAHandlerWaitsForALaterFrame) {
    Listener* a = MakeListener("a");
    a->onCall = [&](const std::any&) {
        // Without this check the handler would announce a new event on each delivery and the queue
        // would never run empty.
        if (Engine::Time::frameCount() == 1) {
            bus->Annouce(EventType::KeyAmountChanged);
        }
    };
    bus->Subscribe(EventType::KeyAmountChanged, a, &Listener::OnEvent);
    bus->Annouce(EventType::KeyAmountChanged);
    Step();
    EXPECT_EQ(calls, (Calls{"1:a"}));
    // The new event is still queued after the frame, so it was neither lost nor delivered within
    // the delivery that caused it.
    EXPECT_EQ(bus->QueuedCount(), 1u);
    Step();
    EXPECT_EQ(calls, (Calls{"1:a", "2:a"}));
}

TEST_F(EventManagerTest, AFailingHandlerEndsOnlyItsOwnEvent) {
    Listener* a = MakeListener("a");
    Listener* thrower = MakeListener("thrower");
    Listener* b = MakeListener("b");
    thrower->onCall = [](const std::any&) { throw std::runtime_error("label missing"); };
    // The order matters: a comes before the throwing handler and is called, b comes after it and
    // misses this event.
    for (Listener* l : {a, thrower, b}) {
        bus->Subscribe(EventType::CoinAmountChanged, l, &Listener::OnEvent);
    }
    bus->Subscribe(EventType::ConfigsLoaded, b, &Listener::OnOther);

    bus->Annouce(EventType::CoinAmountChanged);
    bus->Annouce(EventType::ConfigsLoaded);
    Engine::LogCapture log;
    Step(2);
    // b misses the coin event but gets the next one in frame 2, so the exception neither stops the
    // bus nor unsubscribes anyone.
    EXPECT_EQ(calls, (Calls{"1:a", "1:thrower", "2:b/other"}));
    EXPECT_EQ(log.Count("EVENT: a handler of CoinAmountChanged failed: label missing"), 1);
}

TEST_F(EventManagerTest, WhoListensIsDecidedWhenTheBusTakesTheEvent) {
    Listener* a = MakeListener("a");
    bus->Dispatch();  // nothing queued: nothing happens
    bus->Annouce(EventType::ConfigsLoaded);
    bus->Subscribe(EventType::ConfigsLoaded, a, &Listener::OnEvent);
    bus->Annouce(EventType::NewItem);
    // Frame 1 takes ConfigsLoaded; NewItem stays queued for frame 2, when it still has no handler.
    Step();
    EXPECT_EQ(calls, (Calls{"1:a"})) << "subscribed after the announcement, before the step";

    Step();  // NewItem has no handler: dropped
    bus->Subscribe(EventType::NewItem, a, &Listener::OnOther);
    Step();
    EXPECT_EQ(calls, (Calls{"1:a"})) << "a dropped event is not kept for later subscribers";
}

TEST_F(EventManagerTest, EveryHandlerGetsTheAnnouncedData) {
    std::vector<int> seen;
    Listener* a = MakeListener("a");
    Listener* b = MakeListener("b");
    for (Listener* l : {a, b}) {
        l->onCall = [&seen](const std::any& data) {
            // -1 marks an event announced without data. The cast needs exactly an int and throws
            // for another type.
            seen.push_back(data.has_value() ? std::any_cast<int>(data) : -1);
        };
        bus->Subscribe(EventType::LevelPregressChanged, l, &Listener::OnEvent);
    }
    bus->Annouce(EventType::LevelPregressChanged, 7);
    bus->Annouce(EventType::LevelPregressChanged);
    Step(2);
    // Both handlers get the 7 in frame 1, then both get the empty value in frame 2.
    EXPECT_EQ(seen, (std::vector<int>{7, 7, -1, -1}));
}

TEST_F(EventManagerTest, AHandlerWhoseOwnerIsGoneIsSkipped) {
    Listener* gone = MakeListener("gone");
    Listener* a = MakeListener("a");
    bus->Subscribe(EventType::RestartLevel, gone, &Listener::OnEvent);
    bus->Subscribe(EventType::RestartLevel, a, &Listener::OnEvent);
    // The listener goes without unsubscribing, so the bus still holds its handler. The following
    // step completes the removal, and the event is delivered in frame 2.
    runtime.Destroy(gone->GetGameObject());
    Step();
    bus->Annouce(EventType::RestartLevel);
    Step();
    EXPECT_EQ(calls, (Calls{"2:a"}));
}

// Each round announces 25 events and steps 20 or 35 frames in turn. Round 0 leaves 5 waiting,
// round 1 raises that to 30 and empties the queue, and so on, so the queue both carries a rest
// over and runs dry.
TEST_F(EventManagerTest, LongBurstsKeepTheirOrderWhileTheQueueIsReused) {
    std::vector<int> seen;
    Listener* a = MakeListener("a");
    a->onCall = [&seen](const std::any& data) { seen.push_back(std::any_cast<int>(data)); };
    bus->Subscribe(EventType::AvaibleItem, a, &Listener::OnEvent);
    int next = 0;
    std::vector<int> expected;
    for (int round = 0; round < 6; ++round) {
        for (int i = 0; i < 25; ++i) {
            // The numbers run on across rounds, from 0 to 149, so a lost, doubled or swapped event
            // shows in the comparison.
            bus->Annouce(EventType::AvaibleItem, next++);
        }
        Step(round % 2 == 0 ? 20 : 35);
    }
    // More frames than all 150 events could need, so a backlog cannot be the reason for a
    // difference.
    Step(200);
    for (int i = 0; i < next; ++i) {
        expected.push_back(i);
    }
    EXPECT_EQ(seen, expected);
}

// Names are matched to values by position, so samples spread over the list reveal an entry added
// or left out on one side.
TEST(EventTypeTest, LogNamesLineUpWithTheIdentifiers) {
    const std::vector<std::pair<EventType, const char*>> samples = {
        {EventType::ProfileReloaded, "ProfileReloaded"},
        {EventType::AvaibleItem, "AvaibleItem"},
        {EventType::LevelPregressChanged, "LevelPregressChanged"},
        {EventType::OnChangeLanguage, "OnChangeLanguage"},
        {EventType::LevelLoaded, "LevelLoaded"}};
    for (const auto& [type, name] : samples) {
        EXPECT_STREQ(EventTypeName(type), name);
    }
    // The count is used as a value past the last event, which must give the placeholder rather
    // than read beyond the names.
    EXPECT_STREQ(EventTypeName(static_cast<EventType>(EVENT_TYPE_COUNT)), "?");
}

}  // namespace
}  // namespace Orvo::FrameTests
