/*
 * Takes the driver's picture, saves it if KINETRA_GALLERY names a folder, and audits it if its
 * name starts with View or Popup. Shoot also notes those names in a set, which Coverage compares
 * with the enumerators once all tests have run.
 */
#include "support/gallery.h"

#include "frame/framework_enums.h"
#include "support/audit.h"

#include <QImage>

#include <fmt/ranges.h>

namespace Quillon::Kinetra {
namespace {

/// At the end of a whole run of the gallery, no view or popup may have been left out.
class Coverage final : public testing::Environment {
public:
    static inline std::set<std::string> s_Seen;

private:
    void TearDown() override {
        // A filtered run leaves screens out on purpose, so only the filter "*" is held to full
        // coverage.
        if (s_Seen.empty() || GTEST_FLAG_GET(filter) != "*")
            return;
        for (const auto* names : {&Enumerators<ViewName>(), &Enumerators<PopupName>()})
            for (const auto& [value, name] : *names)
                EXPECT_TRUE(value == 0 || s_Seen.contains(name)) << name << " is not in the gallery";
    }
};

// Registered during static initialization, before the tests start; GoogleTest owns the object and
// deletes it.
const auto* const COVERAGE = testing::AddGlobalTestEnvironment(new Coverage);

} // namespace

void Shoot(Driver& pDriver, std::string_view pName) {
    const QImage picture = pDriver.Picture();
    const std::string file = fmt::format("{}-{}x{}.png", pName, Screen::Width(), Screen::Height());
    if (const QString folder = qEnvironmentVariable("KINETRA_GALLERY"); !folder.isEmpty()) {
        EXPECT_TRUE(picture.save(folder + "/" + file.c_str())) << file;
    }
    if (!pName.starts_with("View") && !pName.starts_with("Popup"))
        return;
    // Drops the state after the first dash, so "ViewHome-late" counts as ViewHome; a name without
    // a dash is kept whole.
    Coverage::s_Seen.emplace(pName.substr(0, pName.find('-')));
    if (const auto faults = AuditScreen(picture); !faults.empty())
        ADD_FAILURE() << fmt::format("{}:\n  {}", file, fmt::join(faults, "\n  "));
}

} // namespace Quillon::Kinetra
