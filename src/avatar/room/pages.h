#pragma once

#include "avatar/room/selectors.h"
#include "avatar/room/thumbnail_queue.h"
#include "data/avatar_appearance.h"

#include <map>

namespace Quillon::Kinetra {

/// One page of the tray. Its selectors last as long as it does; their pictures only while it is loaded.
class GenericPage : public Owner {
public:
    using Selectors = std::vector<Handle<GenericPageComponent>>;

    ~GenericPage() override;

    /// Makes the item's selector at the end of the row.
    GenericPageComponent& AddItemToPage(SceneObject& pRow, const TrayItem& pItem);
    const Selectors& Buttons() const { return _buttons; }
    int NumberOfObjects() const { return static_cast<int>(_buttons.size()); }
    /// Null if the item is not on this page.
    GenericPageComponent* GetSelector(int pId) const;

    /// Fills in the pictures and then calls back: at once if the page is loaded or loading already.
    void Load(const Action& pOnPageLoaded);
    /// Drops the pictures, and cancels a load.
    void UnloadPage();
    bool Loaded() const { return _state == State::Loaded; }
    bool Loading() const { return _state == State::Loading; }

    /// Raises the selector, or lets it down.
    virtual void Mark(GenericPageComponent& pSelector, bool pSelected) { pSelector.Selected(pSelected); }

protected:
    virtual GenericPageComponent& CreateSelector(SceneObject& pRow) = 0;
    virtual void LoadPicture(GenericPageComponent& pSelector, Action pOnDone) = 0;
    /// Has the selector's picture rendered.
    void Render(ThumbnailQueue& pQueue, GenericPageComponent& pSelector, ThumbnailQueue::Arrange pArrange,
                Action pOnDone);

private:
    enum class State { Unloaded, Loading, Loaded };

    Selectors _buttons;
    std::map<int, SnapshotPtr> _textures;
    Scope _load;
    State _state = State::Unloaded;
    int _picturesMissing = 0;
};

/// Backgrounds, whose thumbnails are sprites.
class BGPage final : public GenericPage {
    GenericPageComponent& CreateSelector(SceneObject& pRow) override;
    void LoadPicture(GenericPageComponent& pSelector, Action pOnDone) override;
};

/// A page whose thumbnails show the player's own avatar.
class RenderedPage : public GenericPage {
public:
    RenderedPage(ThumbnailQueue& pQueue, AvatarAppearance pAppearance)
        : _queue(pQueue), _appearance(std::move(pAppearance)) {}

protected:
    ThumbnailQueue& _queue;
    const AvatarAppearance _appearance;
};

/// Outfits. The one that is worn has its arms up.
class AvatarPage final : public RenderedPage {
public:
    using RenderedPage::RenderedPage;
    void Mark(GenericPageComponent& pSelector, bool pSelected) override;

private:
    GenericPageComponent& CreateSelector(SceneObject& pRow) override;
    void LoadPicture(GenericPageComponent& pSelector, Action pOnDone) override;
};

/// Celebrations, each frozen at its best moment.
class CelebrationPage final : public RenderedPage {
public:
    using RenderedPage::RenderedPage;

private:
    GenericPageComponent& CreateSelector(SceneObject& pRow) override;
    void LoadPicture(GenericPageComponent& pSelector, Action pOnDone) override;
};

} // namespace Quillon::Kinetra
