#include "io/lesson_json.h"

#include <nlohmann/json.hpp>

#include "io/io_limits.h"
#include "io/number_text.h"

namespace aprox::io {
namespace {

using nlohmann::json;

// A value of the wrong type or out of range, at the key it was found.
struct KeyError {
  std::string key;
  std::string what;
};

// Nesting deeper than any lesson needs; it ends the reading early.
struct TooDeep {};
constexpr int kMaxDepth = 8;

std::string Text(const json& value, const std::string& key) {
  if (!value.is_string()) throw KeyError{key, "má být text v uvozovkách"};
  const auto& text = value.get_ref<const std::string&>();
  if (text.size() > kMaxTextBytes) throw KeyError{key, "text je delší než " + std::to_string(kMaxTextBytes) + " znaků"};
  return text;
}

bool Flag(const json& value, const std::string& key) {
  if (!value.is_boolean()) throw KeyError{key, "má být true nebo false"};
  return value.get<bool>();
}

std::int32_t Whole(const json& value, const std::string& key, std::int32_t low, std::int32_t high) {
  const KeyError out_of_range{key, "má být celé číslo od " + std::to_string(low) + " do " + std::to_string(high)};
  if (!value.is_number_integer()) throw out_of_range;
  if (value.is_number_unsigned() && value.get<std::uint64_t>() > static_cast<std::uint64_t>(high)) throw out_of_range;
  const std::int64_t number = value.get<std::int64_t>();
  if (number < low || number > high) throw out_of_range;
  return static_cast<std::int32_t>(number);
}

void ExpectPair(const json& value, const std::string& key, const char* what) {
  if (!value.is_array() || value.size() != 2) throw KeyError{key, what};
}

void ReadPair(const json& value, const std::string& key, std::string& first, std::string& second) {
  ExpectPair(value, key, "má být dvojice textů [\"od\", \"do\"]");
  first = Text(value[0], key + "[0]");
  second = Text(value[1], key + "[1]");
}

void ReadKeys(const json& object, Lesson& lesson) {
  PanelInputs& panel = lesson.panel;
  if (object.contains("aproximace")) {
    const json& version = object["aproximace"];
    const bool whole = version.is_number_integer();
    if (whole && version.is_number_unsigned() && version.get<std::uint64_t>() > kLessonVersion) {
      throw KeyError{"aproximace", "soubor je z novější verze programu (formát " + version.dump() +
                                       "), otevře ho jen novější verze"};
    }
    if (!whole || version.get<std::int64_t>() != kLessonVersion) {
      throw KeyError{"aproximace", "má být číslo verze formátu, " + std::to_string(kLessonVersion)};
    }
  }
  if (object.contains("formula")) panel.Edit1 = Text(object["formula"], "formula");
  if (object.contains("domain")) ReadPair(object["domain"], "domain", panel.EditDX1, panel.EditDX2);
  if (object.contains("window")) {
    const json& window = object["window"];
    if (!window.is_object()) throw KeyError{"window", "má být objekt s klíči \"x\" a \"y\""};
    if (window.contains("x")) ReadPair(window["x"], "window.x", panel.EditX1, panel.EditX2);
    if (window.contains("y")) ReadPair(window["y"], "window.y", panel.EditY1, panel.EditY2);
  }
  if (object.contains("pointCount")) {
    panel.SpinEdit1 = Whole(object["pointCount"], "pointCount", kMinPointCount, kMaxPointCount);
  }
  if (object.contains("degree")) panel.SpinEdit2 = Whole(object["degree"], "degree", kMinDegree, kMaxDegree);
  if (object.contains("table")) {
    const json& table = object["table"];
    if (!table.is_array() || table.size() > static_cast<std::size_t>(kMaxPointCount)) {
      throw KeyError{"table", "má být seznam nejvýše " + std::to_string(kMaxPointCount) + " dvojic [\"x\", \"y\"]"};
    }
    panel.Table.clear();
    for (std::size_t i = 0; i < table.size(); ++i) {
      const std::string key = "table[" + std::to_string(i) + "]";
      ExpectPair(table[i], key, "má být dvojice textů [\"x\", \"y\"]");
      panel.Table.push_back({Text(table[i][0], key + "[0]"), Text(table[i][1], key + "[1]")});
    }
  }
  if (object.contains("draw")) {
    const json& draw = object["draw"];
    if (!draw.is_object()) throw KeyError{"draw", "má být objekt s klíči \"points\", \"function\" a \"fit\""};
    if (draw.contains("points")) panel.CheckBox1 = Flag(draw["points"], "draw.points");
    if (draw.contains("function")) panel.CheckBox2 = Flag(draw["function"], "draw.function");
    if (draw.contains("fit")) panel.CheckBox3 = Flag(draw["fit"], "draw.fit");
  }
  if (object.contains("input")) {
    const json& input = object["input"];
    if (input != "table" && input != "mouse") throw KeyError{"input", "má být \"table\" nebo \"mouse\""};
    panel.MouseMode = input == "mouse";
  }
  if (object.contains("clicked")) {
    const json& clicked = object["clicked"];
    if (!clicked.is_array() || clicked.size() > static_cast<std::size_t>(kBufferSize)) {
      throw KeyError{"clicked", "má být seznam nejvýše " + std::to_string(kBufferSize) + " dvojic čísel [x, y]"};
    }
    for (std::size_t i = 0; i < clicked.size(); ++i) {
      const std::string key = "clicked[" + std::to_string(i) + "]";
      ExpectPair(clicked[i], key, "má být dvojice čísel [x, y]");
      ClickedPoint point;
      for (std::size_t k = 0; k < 2; ++k) {
        const json& number = clicked[i][k];
        if (!number.is_number()) throw KeyError{key + "[" + std::to_string(k) + "]", "má být číslo"};
        (k == 0 ? point.x : point.y) = number.get<double>();
      }
      lesson.clicked.push_back(point);
    }
  }
}

}  // namespace

ReadResult<Lesson> ReadLesson(std::string_view bytes) {
  ReadResult<Lesson> result;
  if (bytes.size() > kMaxInputBytes) {
    result.error = "soubor je větší než 1 MB";
    return result;
  }
  if (const std::size_t bad = FirstBadUtf8Line(bytes); bad != 0) {
    result.error = "řádek " + std::to_string(bad) + ": text není v kódování UTF-8";
    return result;
  }
  const std::string_view text = WithoutBom(bytes);

  json object;
  try {
    object = json::parse(text, [](int depth, json::parse_event_t, json&) {
      if (depth > kMaxDepth) throw TooDeep{};
      return true;
    });
  } catch (const json::parse_error& error) {
    const std::size_t offset = error.byte > 0 ? error.byte - 1 : 0;
    result.error = "řádek " + std::to_string(LineOfOffset(text, offset)) + ": chybný zápis JSON";
    return result;
  } catch (const json::out_of_range&) {
    result.error = "číslo je mimo rozsah reálných čísel";
    return result;
  } catch (const TooDeep&) {
    result.error = "hodnoty jsou vnořené příliš hluboko";
    return result;
  }
  if (!object.is_object()) {
    result.error = "soubor nemá podobu objektu JSON { ... }";
    return result;
  }

  Lesson lesson = StartUpLesson();
  try {
    ReadKeys(object, lesson);
  } catch (const KeyError& error) {
    result.error = "klíč „" + error.key + "“: " + error.what;
    return result;
  }
  result.value = std::move(lesson);
  return result;
}

std::string WriteLesson(const Lesson& lesson) {
  using ordered = nlohmann::ordered_json;
  const PanelInputs& panel = lesson.panel;
  ordered table = ordered::array();
  for (const TableCell& cell : panel.Table) table.push_back({cell.x, cell.y});
  ordered clicked = ordered::array();
  for (const ClickedPoint& point : lesson.clicked) clicked.push_back({point.x, point.y});

  ordered file;
  file["aproximace"] = kLessonVersion;
  file["formula"] = panel.Edit1;
  file["domain"] = {panel.EditDX1, panel.EditDX2};
  file["window"] = {{"x", {panel.EditX1, panel.EditX2}}, {"y", {panel.EditY1, panel.EditY2}}};
  file["pointCount"] = panel.SpinEdit1;
  file["degree"] = panel.SpinEdit2;
  file["table"] = std::move(table);
  file["draw"] = {{"points", panel.CheckBox1}, {"function", panel.CheckBox2}, {"fit", panel.CheckBox3}};
  file["input"] = panel.MouseMode ? "mouse" : "table";
  file["clicked"] = std::move(clicked);
  return file.dump(2, ' ', false, ordered::error_handler_t::replace) + "\n";
}

}  // namespace aprox::io
