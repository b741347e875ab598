#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "game/navigation/SceneBase.h"

namespace Engine {
class Animator;
class Camera;
class GameObject;
class MeshRenderer;
class Text;
class Transform;
}  // namespace Engine

namespace Orvo {

class CakeBox;
struct CharacterSkin;
class Profile;
class ShopData;

/// What a completed set of three boxes gives: a catalogue skin or coins.
struct BoxGift {
    std::optional<size_t> skin;
    int coins = 0;

    friend bool operator==(const BoxGift&, const BoxGift&) = default;
};

/// The box collection: the boxes of the current set of three on a shelf unit, the newest
/// popping in; a completed set closes the shelf unit and turns it into a gift. Left for the
/// chest room (three keys or more) or the next level. One per opening (not kept in the pool).
class BoxCollection final : public Scene {
public:
    static constexpr size_t SET_SIZE = 3;
    static constexpr int SMALL_COIN_GIFT = 150;
    static constexpr int LARGE_COIN_GIFT = 200;
    /// Keys that open the chest room.
    static constexpr int CHEST_ROOM_KEYS = 3;
    /// Scale of a box on the shelf.
    static constexpr float BOX_SCALE = 1.0f / 7.0f;
    /// Scale of the won skin's bag, shown close to the camera.
    static constexpr float PEN_SCALE = 0.45f;

    std::vector<Engine::Ref<Engine::Transform>> shelves;
    /// The shelf unit; its trigger "stop" closes it.
    Engine::Ref<Engine::Animator> animator;
    Engine::Ref<Engine::MeshRenderer> dark;
    Engine::Ref<Engine::GameObject> nextButton;
    Engine::Ref<Engine::GameObject> gem;
    Engine::Ref<Engine::Transform> gemReward;
    Engine::Ref<Engine::GameObject> boxFx;
    Engine::Ref<Engine::GameObject> rewardFx;
    Engine::Ref<Engine::Transform> penReward;
    Engine::Ref<Engine::MeshRenderer> shine;
    /// The camera the gems are seen through.
    Engine::Ref<Engine::Camera> camera;
    /// The heading over the shelf, which makes way for the prize's name.
    Engine::Ref<Engine::GameObject> title;
    /// The gift's name in words, shown with its picture.
    Engine::Ref<Engine::Text> prize;

    void VisitFields(Engine::FieldVisitor& v) override;
    void Awake() override;
    void OnEnable() override;

    /// Leaves for the chest room or the next level (the next button; the end of a coin gift).
    void Close();

    /// The name of shelf `index` in the shelf unit.
    static std::string ShelfPlace(size_t index) { return "Place" + std::to_string(index); }

    /// The gift of the set that `ownedBoxes` (a multiple of three) completes.
    static BoxGift ChooseGift(size_t ownedBoxes, const ShopData* catalogue, Profile& profile);
    /// The boxes on the shelf, in place order.
    const std::vector<Engine::Ref<CakeBox>>& ShelvedBoxes() const { return shelved; }
    /// The gift given on this visit, if any.
    const std::optional<BoxGift>& Gift() const { return gift; }

private:
    /// True when the shelf unit stands with a shelf for each box of a set.
    bool HasShelves() const;
    /// Without its shelves the screen cannot show the boxes: the set's gift, when due, is paid
    /// out unseen and the player is back home.
    void Abandon();
    void LayOut();
    /// Chooses the gift of the completed set and gives its skin, which it returns (null for
    /// coins, which the caller pays).
    const CharacterSkin* TakeGift();
    int GiftCoins() const;
    CakeBox* PlaceBox(const std::string& name, bool upgraded, size_t place);
    void PopIn(CakeBox* newest, size_t place);
    /// Shrinks the shelved boxes and the heading away, so that the gift shows alone.
    void ClearShelf();
    void ShowPrize(int coins);
    Engine::Routine CollectGift();
    Engine::Routine RewardPen(std::string name);
    Engine::Routine RewardGems(int amount);

    const ShopData* catalogue = nullptr;
    std::vector<Engine::Ref<CakeBox>> shelved;
    std::optional<BoxGift> gift;
    bool finished = false;
};

}  // namespace Orvo
