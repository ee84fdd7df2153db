/*
 * Prints contact sheets of the avatar: costumes, backs, animations, stills and faces. Each test
 * fills a list of cells, then ContactSheet::Print cuts the list into pages and has a Sheet place
 * one figure for each cell on its stage. The poses are functions kept in the cells and run only
 * when the page is built. Layout ties the world's units to the fixed size of the sheet, so a
 * change to rows, columns or cell height also changes the scale of the figures.
 */
#include "data/defines.h"
#include "engine/world/stage.h"
#include "support/avatar_driver.h"
#include "support/gallery.h"

#include <span>

namespace Quillon::Kinetra {
namespace {

constexpr int SHEET_WIDTH = 2000;
constexpr int SHEET_HEIGHT = 1500;

struct Layout {
    int columns, rows;
    float cellHeight;
    /// From the top of a cell to the feet.
    float floor;
};

struct Cell {
    std::string caption;
    AvatarAppearance appearance;
    // May be empty, in which case the figure keeps the pose it starts with.
    std::function<void(AvatarRenderer&)> pose;
    // Degrees about the upright axis.
    float turn = 0;
};

class Sheet final : public Component {
public:
    void Show(const Layout& pLayout, std::span<const Cell> pCells) {
        _columns = pLayout.columns;
        _rows = pLayout.rows;
        _cellHeight = pLayout.cellHeight;
        // The rows fill the height of the sheet, and the width follows from its proportions. For 4
        // rows of 2.95 and 8 columns: 11.8 high, 11.8 * 2000 / 1500 = 15.73 wide, 1.97 for each
        // cell. The float comes early in the product, so the division is not cut to a whole
        // number.
        const float cellWidth = pLayout.rows * pLayout.cellHeight * SHEET_WIDTH / SHEET_HEIGHT / pLayout.columns;
        std::vector<std::string> captions;
        for (const Cell& cell : pCells) {
            // As one caption is added for each cell, their count is the index of the current one.
            // With 8 columns, cell 10 gives row 1 and column 2.
            const auto [row, column] = std::div(static_cast<int>(captions.size()), pLayout.columns);
            SceneObject& place = _stage->Root().CreateChild(cell.caption);
            // Columns run towards negative x and rows downwards. The half puts the figure in the
            // middle of its cell, and floor lowers it to where its feet belong.
            place.SetLocalPosition({-(column + 0.5f) * cellWidth, -row * pLayout.cellHeight - pLayout.floor, 0});
            // The figure is turned first and tilted after that, so all figures lean the same way
            // whatever their turn.
            place.SetLocalRotation(Quat::Euler({7, 0, 0}) * Quat::Euler({0, cell.turn, 0}));
            auto& avatar = place.AddComponent<AvatarRenderer>();
            avatar.SetAppearance(cell.appearance);
            if (cell.pose)
                cell.pose(avatar);
            // Comes after the pose, so that the figure is frozen in it and does not move on before
            // the picture is taken.
            avatar.PauseAnimation("");
            captions.push_back(cell.caption);
        }
        _captions = captions;
    }

private:
    Bound<Stage> _stage{this, ""};
    Property<int> _columns{this, "columns"};
    Property<int> _rows{this, "rows"};
    Property<float> _cellHeight{this, "cellHeight"};
    Property<std::vector<std::string>> _captions{this, "captions"};
};

/// The sheets are only for looking at and have a size of their own, so one run of the gallery makes them.
class ContactSheet : public testing::Test {
protected:
    void SetUp() override {
        if (!qEnvironmentVariableIsSet("KINETRA_GALLERY") || Screen::Height() > Screen::Width())
            GTEST_SKIP();
        _driver.Resize(SHEET_WIDTH, SHEET_HEIGHT);
    }

    void Print(std::string_view pName, const Layout& pLayout, std::span<const Cell> pCells) {
        // With 32 cells to a page, 70 cells make pages of 32, 32 and 6, numbered 1 to 3. The min
        // keeps the last page from reaching past the end, and an empty list prints nothing.
        const size_t perPage = pLayout.columns * pLayout.rows;
        for (size_t first = 0; first < pCells.size(); first += perPage) {
            Sheet& sheet = Templates::Instantiate<Sheet>("UI/AvatarSheet", Scene::Root());
            sheet.Show(pLayout, pCells.subspan(first, std::min(perPage, pCells.size() - first)));
            _driver.Step();
            Shoot(_driver, fmt::format("Avatar{}{}", pName, first / perPage + 1));
            // Removed at once, or the next page would be drawn together with this one.
            sheet.Object().DestroyImmediate();
        }
    }

    AvatarDriver _driver;
};

TEST_F(ContactSheet, Costumes) {
    std::vector<Cell> fronts, backs;
    for (const std::string& outfit : AvatarDriver::AllOutfits()) {
        backs.push_back({outfit, _driver.Child(backs.size(), outfit), {}, 155});
        // Each costume is seen from both sides, so it takes up two neighbouring cells, and a row
        // of 8 holds four costumes.
        for (const float turn : {16.f, -16.f})
            fronts.push_back({outfit, _driver.Child(fronts.size(), outfit), {}, turn});
    }
    Print("Costumes", {8, 4, 2.95f, 2.8f}, fronts);
    Print("Backs", {11, 5, 3.1f, 2.9f}, backs);
}

TEST_F(ContactSheet, Animations) {
    constexpr int FRAMES = 12;
    std::vector<Cell> cells;
    for (const auto& [animation, expression] : Defines::AvatarAnimationExpression) {
        const std::string name = EnumName(animation);
        for (int frame = 0; frame < FRAMES; ++frame) {
            const auto pose = [=](AvatarRenderer& pAvatar) {
                // Dividing by 11 and not by 12 makes the frames run from 0 to exactly 1, so the
                // end of the animation is shown too. The name is captured by copy, because the
                // pose runs long after this round of the loop.
                pAvatar.SetCelebrationPose(name, frame / (FRAMES - 1.f), expression);
            };
            // Dividing by FRAMES gives a whole row the same child, and only its first cell has a
            // caption.
            cells.push_back({frame == 0 ? name : "", _driver.Child(cells.size() / FRAMES), pose});
        }
    }
    Print("Animations", {FRAMES, 8, 2.7f, 2.6f}, cells);
}

TEST_F(ContactSheet, Stills) {
    std::vector<Cell> cells;
    for (const auto& pose : Defines::AvatarPoses)
        cells.push_back({EnumName(pose.pose), _driver.Child(cells.size()),
                         [=](AvatarRenderer& pAvatar) { pAvatar.SetPose(pose.time, pose.expression); }, 16});
    // These follow in the same list, so the celebrations continue on the page where the poses end.
    for (const auto& [animation, time] : Defines::AvatarCelebrationPoses) {
        const auto pose = [=](AvatarRenderer& pAvatar) {
            pAvatar.SetCelebrationPose(EnumName(animation), time, Defines::AvatarAnimationExpression.at(animation));
        };
        cells.push_back({EnumName(animation), _driver.Child(cells.size()), pose, 16});
    }
    Print("Stills", {8, 4, 3.1f, 2.9f}, cells);
}

TEST_F(ContactSheet, Faces) {
    std::vector<Cell> cells;
    for (int face = 0; face < 16; ++face)
        cells.push_back(
            {std::to_string(face), _driver.Child(face), [=](AvatarRenderer& pAvatar) { pAvatar.SetExpression(face); }});
    // 16 faces fit into the 18 cells of a single page.
    Print("Faces", {6, 3, 2.3f, 2.22f}, cells);
}

} // namespace
} // namespace Quillon::Kinetra
