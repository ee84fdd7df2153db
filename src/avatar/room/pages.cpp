/*
 * Fills the tray's pages with selectors and gives them pictures on demand. Load asks the subclass
 * for one picture per selector and counts the answers, which may come within the call, as for
 * backgrounds, or later from the thumbnail queue. Rendered pictures are kept by item ID until
 * UnloadPage, while the selectors stay until the page is destroyed.
 */
#include "avatar/room/pages.h"

#include "data/defines.h"
#include "engine/scene/scene.h"
#include "frame/assets/asset_manager.h"

namespace Quillon::Kinetra {

GenericPage::~GenericPage() {
    // A selector may be gone before its page, so each handle is checked.
    for (const auto& selector : _buttons)
        if (selector)
            selector->Object().DestroyImmediate();
}

GenericPageComponent& GenericPage::AddItemToPage(SceneObject& pRow, const TrayItem& pItem) {
    GenericPageComponent& selector = CreateSelector(pRow);
    selector.SetItem(pItem);
    _buttons.emplace_back(selector);
    return selector;
}

GenericPageComponent* GenericPage::GetSelector(int pId) const {
    const auto found = std::ranges::find(_buttons, pId, [](const auto& pSelector) { return pSelector->ID(); });
    return found == _buttons.end() ? nullptr : found->Get();
}

void GenericPage::Load(const Action& pOnPageLoaded) {
    if (_state != State::Unloaded)
        return pOnPageLoaded();

    _state = State::Loading;
    // Set before the loop because BGPage answers immediately. With three selectors the count goes
    // 3, 2, 1, 0, and only the last answer marks the page as loaded.
    _picturesMissing = NumberOfObjects();
    for (const auto& selector : _buttons)
        LoadPicture(*selector, [this, pOnPageLoaded] {
            if (--_picturesMissing > 0)
                return;
            _state = State::Loaded;
            pOnPageLoaded();
        });
}

void GenericPage::UnloadPage() {
    // Sets the state and tests the old one in a single step, so a second unload does nothing.
    if (std::exchange(_state, State::Unloaded) == State::Unloaded)
        return;
    // Pending renders are cancelled first, so none fills a selector that has just been cleared.
    // The snapshots go last, after the selectors have stopped showing them.
    _load.Reset();
    for (const auto& selector : _buttons)
        selector->SetToUnloaded();
    _textures.clear();
}

void GenericPage::Render(ThumbnailQueue& pQueue, GenericPageComponent& pSelector, ThumbnailQueue::Arrange pArrange,
                         Action pOnDone) {
    const auto arrange = [pArrange = std::move(pArrange), locked = pSelector.IsLocked()](AvatarObject3D& pAvatar) {
        // Has to run before the shadow is looked up, since SetAppearance destroys everything below
        // the mount. The shadow is set either way, as the queue's avatar may serve locked and
        // unlocked items in turn.
        pArrange(pAvatar);
        // In a silhouette the shadow would run together with the legs.
        if (SceneObject* shadow = pAvatar.Object().GetComponent<AvatarRenderer>()->Mount().FindDeepChild("Shadow"))
            shadow->SetActive(!locked);
    };
    auto show = [this, selector = Handle(pSelector), pOnDone = std::move(pOnDone)](SnapshotPtr pPicture) {
        // The selector gets its new sprite before the map entry is overwritten, which lets go of
        // the item's previous snapshot.
        selector->SetSprite(pPicture->GetSprite());
        _textures[selector->ID()] = std::move(pPicture);
        pOnDone();
    };
    pQueue.Render(_load, arrange, std::move(show));
}

GenericPageComponent& BGPage::CreateSelector(SceneObject& pRow) {
    return Templates::Instantiate<GenericPageComponent>("UI/Room/BackgroundSelector", pRow);
}

void BGPage::LoadPicture(GenericPageComponent& pSelector, Action pOnDone) {
    const std::string& name = Defines::BackgroundThumbPaths.at(static_cast<Defines::AvatarBackground>(pSelector.ID()));
    pSelector.SetSprite(AssetManager::Instance().GetSprite(name, BundleType::AvatarRoom));
    pOnDone();
}

void AvatarPage::Mark(GenericPageComponent& pSelector, bool pSelected) {
    pSelector.Selected(pSelected);
    // The pose in the picture depends on the selection, so it is rendered again. The empty
    // callback keeps this extra picture out of Load's count. An unloaded page needs nothing: its
    // next Load reads the selection.
    if (Loaded() || Loading())
        LoadPicture(pSelector, [] {});
}

GenericPageComponent& AvatarPage::CreateSelector(SceneObject& pRow) {
    return Templates::Instantiate<AvatarSelectionComponent>("UI/Room/OutfitSelector", pRow);
}

void AvatarPage::LoadPicture(GenericPageComponent& pSelector, Action pOnDone) {
    // A copy with only the outfit exchanged, so team, skin and hair remain the player's. The
    // lambda holds its own copy because the queue may run it after this method returns.
    AvatarAppearance appearance = _appearance;
    appearance.Outfit = Defines::Outfits.at(pSelector.ID());
    const auto pose = pSelector.IsSelected() ? Defines::AvatarPose::ArmsUp : Defines::AvatarPose::Idle;
    const auto arrange = [appearance, pose](AvatarObject3D& pAvatar) {
        pAvatar.SetAppearance(appearance);
        pAvatar.SetPose(pose);
    };
    Render(_queue, pSelector, arrange, std::move(pOnDone));
}

GenericPageComponent& CelebrationPage::CreateSelector(SceneObject& pRow) {
    return Templates::Instantiate<CelebrationSelector>("UI/Room/CelebrationSelector", pRow);
}

void CelebrationPage::LoadPicture(GenericPageComponent& pSelector, Action pOnDone) {
    // The celebration is looked up now and stored in the lambda, but the appearance is read
    // through the page when the avatar is arranged.
    const auto arrange = [this, celebration = Defines::AvatarCelebrations.at(pSelector.ID())](AvatarObject3D& pAvatar) {
        pAvatar.SetAppearance(_appearance);
        pAvatar.SetCelebrationPose(celebration);
    };
    Render(_queue, pSelector, arrange, std::move(pOnDone));
}

} // namespace Quillon::Kinetra
