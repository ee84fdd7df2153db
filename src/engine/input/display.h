#pragma once

/// Asks the device how to treat its display. A system that cannot do as asked ignores it.
namespace Quillon::Display {

/// Keeps it from dimming and sleeping, for screens that are used without being touched.
void SetKeepAwake(bool pAwake);
/// Holds the picture the way up that it is now, however the device is turned.
void SetRotationLocked(bool pLocked);

} // namespace Quillon::Display
