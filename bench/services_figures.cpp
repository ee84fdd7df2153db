/*
 * Checks that starting a sound does not hold up a frame, and that the browser's libraries stay out
 * of memory until a page is opened.
 */
#include "frame/bus/mediator.h"
#include "support/figures.h"

#include <fstream>

namespace Quillon::Kinetra {

namespace {

TEST(Figures, StartingSounds) {
    App app({}, {.audio = Audio::Output::Loopback});
    app.WaitForView(ViewName::ViewUserSelect);
    // With another track started first, the measured call is a change of music and not a start
    // from silence.
    Mediator::PlayMusic("TeamReveal");
    Figure::Under("Services: starting the longest music track",
                  Figure::Milliseconds([] { Mediator::PlayMusic("MainWithCrowdAmbient"); }), 4, "ms");
    Figure::Under("Services: starting a long effect",
                  Figure::Milliseconds([] { Mediator::PlaySound("LootBoxOpening"); }), 4, "ms");
}

TEST(Figures, WebViewBeforeUse) {
    App app({}, {.webBrowser = true});
    app.WaitForView(ViewName::ViewUserSelect);
    int mappings = 0;
    std::ifstream maps("/proc/self/maps");
    for (std::string line; std::getline(maps, line);)
        mappings += line.find("WebEngine") != std::string::npos;
    Figure::Under("Services: pieces of the browser in memory before a page is opened", mappings, 1, "mappings");
}

} // namespace

} // namespace Quillon::Kinetra
