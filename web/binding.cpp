// The page's binding to the core: the layout of the control panel, and the
// commands on one program state, each returning what the page shows.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <cstdint>
#include <string>
#include <vector>

#include "base/arith_fault.h"
#include "commands/commands.h"
#include "commands/program_state.h"
#include "commands/startup_inputs.h"
#include "panel_layout.h"

namespace aprox::web {
namespace {

using emscripten::val;

const char* KindName(layout::ControlKind kind) {
  switch (kind) {
    case layout::Label: return "label";
    case layout::Shape: return "shape";
    case layout::SpinEdit: return "spin";
    case layout::Button: return "button";
    case layout::StringGrid: return "grid";
    case layout::Edit: return "edit";
    case layout::RadioButton: return "radio";
    case layout::CheckBox: return "check";
  }
  return "";
}

// The control panel as laid out: each control with its place, caption and
// starting value; the table's start; the windows' captions.
val Layout() {
  val controls = val::array();
  for (const layout::ControlLayout& c : layout::kPanelControls) {
    val item = val::object();
    item.set("name", std::string(c.name));
    item.set("kind", std::string(KindName(c.kind)));
    item.set("text", std::string(c.text));
    item.set("left", c.left);
    item.set("top", c.top);
    item.set("width", c.width);
    item.set("height", c.height);
    item.set("tab", c.tab);
    item.set("checked", c.checked);
    item.set("minimum", c.minimum);
    item.set("maximum", c.maximum);
    item.set("value", c.value);
    char fill[8];
    std::snprintf(fill, sizeof fill, "#%02x%02x%02x", c.fill.red, c.fill.green, c.fill.blue);
    item.set("fill", std::string(fill));
    controls.call<void>("push", item);
  }
  val table = val::array();
  for (const startup::SampleCell& cell : startup::kSampleTable) {
    val pair = val::array();
    pair.call<void>("push", std::string(cell.x));
    pair.call<void>("push", std::string(cell.y));
    table.call<void>("push", pair);
  }
  val labels = val::array();
  labels.call<void>("push", std::string(startup::kRowLabels.x));
  labels.call<void>("push", std::string(startup::kRowLabels.y));
  val result = val::object();
  result.set("controls", controls);
  result.set("table", table);
  result.set("rowLabels", labels);
  result.set("panelWidth", layout::kPanelClientWidth);
  result.set("panelHeight", layout::kPanelClientHeight);
  result.set("panelCaption", std::string(layout::kPanelCaption));
  result.set("plotCaption", std::string(layout::kPlotCaption));
  result.set("appTitle", std::string(layout::kAppTitle));
  result.set("imageSize", kImageSize);
  return result;
}

PanelInputs InputsOf(const val& in) {
  PanelInputs p;
  p.Edit1 = in["Edit1"].as<std::string>();
  p.EditDX1 = in["EditDX1"].as<std::string>();
  p.EditDX2 = in["EditDX2"].as<std::string>();
  p.EditX1 = in["EditX1"].as<std::string>();
  p.EditX2 = in["EditX2"].as<std::string>();
  p.EditY1 = in["EditY1"].as<std::string>();
  p.EditY2 = in["EditY2"].as<std::string>();
  p.MouseMode = in["MouseMode"].as<bool>();
  p.SpinEdit1 = in["SpinEdit1"].as<std::int32_t>();
  p.SpinEdit2 = in["SpinEdit2"].as<std::int32_t>();
  const val table = in["Table"];
  const int n = table["length"].as<int>();
  for (int i = 0; i < n; ++i) p.Table.push_back({table[i][0].as<std::string>(), table[i][1].as<std::string>()});
  p.CheckBox1 = in["CheckBox1"].as<bool>();
  p.CheckBox2 = in["CheckBox2"].as<bool>();
  p.CheckBox3 = in["CheckBox3"].as<bool>();
  return p;
}

class Program {
 public:
  Program() { SetDraw2D(state_); }

  val Construct(const val& inputs) {
    std::string message, errorBox;
    try {
      message = Interpolation(state_, InputsOf(inputs));
    } catch (const ArithmeticFault& fault) {
      errorBox = ErrorBoxText(fault.what());
    }
    val out = val::object();
    out.set("message", message);
    out.set("errorBox", errorBox);
    return out;
  }

  void Clear() { ClearImage(state_); }
  bool Click(int column, int row) { return SetPoint(state_, column, row); }

  // The surface as the canvas takes it: red, green, blue, opaque.
  val Pixels() {
    const Surface& image = state_.Image;
    rgba_.resize(static_cast<std::size_t>(image.Width()) * image.Height() * 4);
    std::uint8_t* out = rgba_.data();
    for (std::int32_t row = 0; row < image.Height(); ++row) {
      const std::uint8_t* in = image.ScanLine(row);
      for (std::int32_t column = 0; column < image.Width(); ++column, in += 3, out += 4) {
        out[0] = in[2];
        out[1] = in[1];
        out[2] = in[0];
        out[3] = 255;
      }
    }
    return val(emscripten::typed_memory_view(rgba_.size(), rgba_.data()));
  }

 private:
  ProgramState state_;
  std::vector<std::uint8_t> rgba_;
};

}  // namespace

EMSCRIPTEN_BINDINGS(aproximace) {
  emscripten::function("layout", &Layout);
  emscripten::class_<Program>("Program")
      .constructor<>()
      .function("construct", &Program::Construct)
      .function("clear", &Program::Clear)
      .function("click", &Program::Click)
      .function("pixels", &Program::Pixels);
}

}  // namespace aprox::web
