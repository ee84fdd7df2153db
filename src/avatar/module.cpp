/*
 * Ties two view classes to the template names they are registered under, each name matching its
 * class.
 */
#include "avatar/module.h"

#include "avatar/creation/view_gender_select.h"
#include "avatar/room/view_avatar_room.h"

namespace Quillon::Kinetra {

void RegisterAvatar() {
    Templates::Register<ViewAvatarRoom>("ViewAvatarRoom");
    Templates::Register<ViewGenderSelect>("ViewGenderSelect");
}

} // namespace Quillon::Kinetra
