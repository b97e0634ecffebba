#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/DriverHarness.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/Widgets.h"
#include "game/screens/GetDiamondBox.h"
#include "scenes/UiKit.h"

// The screens at the shapes of a phone, a tall phone with a notch, a tablet and a landscape
// window, in every language, checked through the driver's `tree rects`: the rows of the game
// screen and every dialog's panel lie inside the game's view, and the rows do not overlap.
namespace {

struct Box {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  bool Inside(const Box& o) const { return x0 >= o.x0 && y0 >= o.y0 && x1 <= o.x1 && y1 <= o.y1; }
  bool Overlaps(const Box& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
  void Add(const Box& o) {
    x0 = std::min(x0, o.x0), y0 = std::min(y0, o.y0);
    x1 = std::max(x1, o.x1), y1 = std::max(y1, o.y1);
  }
};

std::ostream& operator<<(std::ostream& out, const Box& b) {
  return out << b.x0 << ',' << b.y0 << ' ' << b.x1 - b.x0 << 'x' << b.y1 - b.y0;
}

// One line of `tree rects`: the object's path and, if shown, its box.
struct Node {
  std::string path;
  std::optional<Box> box;
};

std::vector<Node> ParseTree(const std::string& text) {
  std::vector<Node> nodes;
  std::vector<std::string> stack;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    const size_t indent = line.find_first_not_of(' ');
    const size_t depth = indent / 2;
    const std::string name = line.substr(indent, line.find_first_of(" [", indent) - indent);
    stack.resize(depth);
    stack.push_back(name);
    Node node;
    for (const std::string& part : stack) node.path += (node.path.empty() ? "" : "/") + part;
    if (const size_t at = line.rfind(" @ "); at != std::string::npos) {
      std::istringstream numbers(line.substr(at + 3));
      int x = 0, y = 0, w = 0, h = 0;
      numbers >> x >> y >> w >> h;
      node.box = Box{x, y, x + w, y + h};
    }
    nodes.push_back(node);
  }
  return nodes;
}

// The box that the object whose path ends with `suffix` and everything shown under it cover;
// without `itself`, only what lies under it.
std::optional<Box> Extent(const std::vector<Node>& nodes, const std::string& suffix,
                          bool itself = true) {
  std::optional<std::string> root;
  for (const Node& n : nodes) {
    const bool ends = n.path.size() >= suffix.size() &&
                      n.path.compare(n.path.size() - suffix.size(), suffix.size(), suffix) == 0;
    if (ends && n.box) root = n.path;
  }
  if (!root) return std::nullopt;
  std::optional<Box> out;
  for (const Node& n : nodes) {
    const bool under = n.path.rfind(*root + "/", 0) == 0;
    if (!n.box || !(under || (itself && n.path == *root))) continue;
    if (!out) out = *n.box;
    out->Add(*n.box);
  }
  return out;
}

struct Shape {
  const char* name;
  int width, height;
  bool notch;
};

constexpr Shape kShapes[] = {{"phone", 750, 1334, false},
                             {"tallPhoneWithNotch", 1080, 2340, true},
                             {"tablet", 768, 1024, false},
                             {"landscape", 1334, 750, false}};
constexpr const char* kLanguages[] = {"en", "zh", "ja"};

class ScreenFitTest : public ::testing::TestWithParam<std::tuple<Shape, const char*>> {
 protected:
  void SetUp() override {
    const auto& [shape, language] = GetParam();
    upmerge::app::Options options = driver_test::TestOptions();
    options.windowWidth = shape.width;
    options.windowHeight = shape.height;
    options.safeArea = shape.notch;
    options.systemLanguage = language;
    host_.emplace(options);
    std::string error;
    ASSERT_TRUE(host_->Start(error)) << error;
    session_.emplace(upmerge::app::Session{*host_, logLines_.emplace(host_->log()), out_});
    const upmerge::render::Viewport& v = host_->window().view;
    view_ = {v.x, v.y, v.x + v.width, v.y + v.height};
  }
  void TearDown() override {
    if (host_) host_->Stop();
  }
  void Run(const std::string& line) {
    upmerge::app::RunScriptLine(*session_, upmerge::app::ScriptLine(line));
  }
  std::vector<Node> Tree() {
    out_.str("");
    Run("tree rects");
    return ParseTree(out_.str());
  }
  // The parts, from the top down, each inside the view and clear of the one above it.
  void ExpectStacked(const std::vector<const char*>& parts) {
    const std::vector<Node> tree = Tree();
    std::optional<Box> above;
    for (const char* part : parts) {
      const std::optional<Box> box = Extent(tree, part);
      ASSERT_TRUE(box) << part;
      EXPECT_TRUE(box->Inside(view_)) << part << " " << *box << " in " << view_;
      if (above) {
        EXPECT_FALSE(box->Overlaps(*above)) << part << " " << *box << " under " << *above;
        EXPECT_GE(box->y0, above->y0) << part;
      }
      above = box;
    }
  }
  // Each dialog of the screen shown alone for a frame: its panel, all it holds over its dim
  // cover, lies inside the view.
  void ExpectEveryDialogInside() {
    std::vector<engine::GameObject*> dialogs;
    for (engine::GameObject* obj : host_->world().AllObjects()) {
      if (obj->GetComponent<scenes::ui::DialogRoot>()) dialogs.push_back(obj);
    }
    EXPECT_GE(dialogs.size(), 4u);
    for (engine::GameObject* dialog : dialogs) {
      dialog->SetActive(true);
      Run("frames 1");
      const std::optional<Box> panel = Extent(Tree(), dialog->Name(), false);
      ASSERT_TRUE(panel) << dialog->Name();
      EXPECT_TRUE(panel->Inside(view_)) << dialog->Name() << " " << *panel << " in " << view_;
      dialog->SetActive(false);
    }
  }

  std::optional<upmerge::app::GameHost> host_;
  std::optional<engine::LogRecorder> logLines_;
  std::ostringstream out_;
  std::optional<upmerge::app::Session> session_;
  Box view_;
};

TEST_P(ScreenFitTest, GameScreenRowsLieInsideTheViewOneAboveTheOther) {
  for (const char* line :
       {"pref board 1024,256,32,8,64,2,4 2048,128,16,4,8,32,2 512,64,32,16 4096,256,8,128,4 "
        "16384,64,4,2,16,8,2",
        "pref set float curScore 25000", "pref set float curGameHighestNumber 16384",
        "pref set int baseNumber 2", "load GameScene", "wait 1"}) {
    Run(line);
  }
  ExpectStacked({"TopBar", "ScoreRow", "chessBorad", "ItemBar"});
  ExpectEveryDialogInside();
}

TEST_P(ScreenFitTest, MenuAndItsDialogsLieInsideTheView) {
  Run("load MainScene");
  Run("wait 0.5");
  ExpectStacked({"TopBar", "Logo", "Records", "OnPlayBtn", "MenuButtons"});
  ExpectEveryDialogInside();
}

INSTANTIATE_TEST_SUITE_P(ShapesAndLanguages, ScreenFitTest,
                         ::testing::Combine(::testing::ValuesIn(kShapes),
                                            ::testing::ValuesIn(kLanguages)),
                         [](const auto& test) {
                           return std::string(std::get<0>(test.param).name) + "_" +
                                  std::get<1>(test.param);
                         });

// A dialog opened in the middle of a frame (by an event of the game) is drawn at the end of that
// frame, before any of its components has run: its labels must show their words already.
TEST(DialogFirstFrameTest, EveryLabelShowsItsWordOnTheFrameTheDialogOpens) {
  for (const char* screen : {"MainScene", "GameScene"}) {
    upmerge::app::GameHost host(driver_test::TestOptions());
    std::string error;
    ASSERT_TRUE(host.Start(error)) << error;
    host.world().LoadScene(screen);
    for (int i = 0; i < 30; ++i) host.Tick(1.0f / 60);
    for (engine::GameObject* dialog : host.world().AllObjects()) {
      if (!dialog->GetComponent<scenes::ui::DialogRoot>()) continue;
      // The dialog of diamonds received is given its amount by whoever opens it.
      if (auto* received = dialog->GetComponent<GetDiamondBox>()) received->InitInfo(50);
      dialog->SetActive(true);
      std::vector<engine::GameObject*> parts{dialog};
      for (size_t i = 0; i < parts.size(); ++i) {
        for (engine::GameObject* child : parts[i]->Children()) parts.push_back(child);
      }
      for (engine::GameObject* part : parts) {
        const auto* text = part->GetComponent<engine::Text>();
        if (!text || !part->ActiveInHierarchy() || !text->IsEnabled()) continue;
        EXPECT_NE(text->text, "") << screen << ": " << part->Path();
      }
      dialog->SetActive(false);
    }
    host.Stop();
  }
}

}  // namespace
