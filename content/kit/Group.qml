import QtQuick
import Kinetra.Kit

// Speaks for the item that it is put in. With a spokenName that item is read as one label; `order` moves all of it in
// the reading order, `readable: false` takes it out, and `modal` keeps the focus inside it (with `barInReach`, inside
// it and the bar around the screen).
Element {
    role: Element.Group
}
