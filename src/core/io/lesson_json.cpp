#include "io/lesson_json.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <vector>

#include "base/real.h"
#include "io/io_limits.h"
#include "io/json_scan.h"
#include "io/number_text.h"
#include "io/shown_text.h"
#include "io/text_length.h"

namespace aprox::io {
namespace {

using nlohmann::json;

// A value of the wrong type or out of range, at the key it was found.
struct KeyError {
  std::string key;
  std::string what;
};

// Nesting deeper than any lesson needs ends the reading: at most this many
// arrays and objects within the outer one.
constexpr std::size_t kMaxDepth = 8;

// The keys a lesson's objects know; whatever another key holds is skipped
// unread, as later versions may add keys.
const std::vector<std::string_view> kLessonKeys{"aproximace", "formula", "domain", "window", "pointCount",
                                                "degree",     "table",   "draw",   "input",  "clicked"};
const std::vector<std::string_view> kWindowKeys{"x", "y"};
const std::vector<std::string_view> kDrawKeys{"points", "function", "fit", "residuals"};

// Builds the file's values as the parser meets them, in time linear in the
// size: the values of known keys (a number too large for a real as a
// discarded value), nothing under an unknown key, no more of a list than
// shows whether it is too long; a key twice in one object (known or not, at
// any depth) and too deep a nesting end the reading with an error.
class LessonSax : public nlohmann::json_sax<json> {
 public:
  explicit LessonSax(std::vector<std::size_t> hugeNumbers) : huge_(std::move(hugeNumbers)) {}

  json root;
  std::string error;         // our own refusal, which stopped the parser
  std::size_t failedAt = 0;  // where the parser's token ended, or the byte it stopped at
  bool unexpected = false;   // a token out of place, not a malformed one
  std::string failure;       // the parser's reason, at byte failedAt

  bool null() override {
    const bool huge = next_huge_ < huge_.size() && huge_[next_huge_] == nulls_;
    if (huge) ++next_huge_;
    ++nulls_;
    Put(huge ? json(json::value_t::discarded) : json(nullptr));
    return true;
  }
  bool boolean(bool value) override {
    Put(value);
    return true;
  }
  bool number_integer(number_integer_t value) override {
    Put(value);
    return true;
  }
  bool number_unsigned(number_unsigned_t value) override {
    Put(value);
    return true;
  }
  bool number_float(number_float_t value, const string_t&) override {
    Put(value);
    return true;
  }
  bool string(string_t& value) override {
    Put(std::move(value));
    return true;
  }
  bool binary(binary_t&) override { return false; }

  bool start_object(std::size_t) override { return Open(json::object(), true); }
  bool start_array(std::size_t) override { return Open(json::array(), false); }
  bool end_object() override { return Close(); }
  bool end_array() override { return Close(); }

  bool key(string_t& name) override {
    Frame& frame = frames_.back();
    if (!frame.keys.insert(name).second) {
      error = "klíč „" + ShownText(PathOf(frame, name)) + "“: je v souboru dvakrát";
      return false;
    }
    frame.skipNext = frame.value == nullptr ||
                     (frame.known && std::find(frame.known->begin(), frame.known->end(), name) == frame.known->end());
    frame.key = std::move(name);
    return true;
  }

  bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception& fault) override {
    // An unexpected token is out of place where the text before it ends (a
    // missing comma, an unclosed bracket); a malformed one where the reading
    // of it stopped.
    unexpected = std::string_view(fault.what()).find("- unexpected ") != std::string_view::npos;
    failedAt = unexpected ? position : position - std::min<std::size_t>(position, 1);
    failure = fault.id == 406 ? "číslo je pro program příliš velké" : "chybný zápis JSON";
    return false;
  }

 private:
  struct Frame {
    json* value;  // the array or object being built; nullptr when skipped
    bool object = false;
    std::string path;
    const std::vector<std::string_view>* known = nullptr;  // an object's known keys; nullptr: all
    std::size_t keepAtMost = 3;  // an array's elements kept: enough to tell a pair, or a list that is too long
    std::size_t elements = 0;    // an array's elements so far, kept or not
    std::string key;
    std::unordered_set<std::string> keys;  // an object's keys so far
    bool skipNext = false;
  };

  static std::string PathOf(const Frame& frame, const std::string& name) {
    return frame.path.empty() ? name : frame.path + "." + name;
  }

  // Where the next value of the innermost array or object stands.
  std::string NextPath() const {
    const Frame& frame = frames_.back();
    return frame.object ? PathOf(frame, frame.key) : frame.path + "[" + std::to_string(frame.elements) + "]";
  }

  // The value into its place; nullptr when skipped.
  json* Place(json value) {
    if (frames_.empty()) {
      root = std::move(value);
      return &root;
    }
    Frame& frame = frames_.back();
    const std::size_t index = frame.elements++;
    if (frame.value == nullptr || frame.skipNext) return nullptr;
    if (!frame.object) {
      if (index >= frame.keepAtMost) return nullptr;
      frame.value->push_back(std::move(value));
      return &frame.value->back();
    }
    json& slot = (*frame.value)[frame.key];
    slot = std::move(value);
    return &slot;
  }

  void Put(json value) { Place(std::move(value)); }

  bool Open(json container, bool object) {
    if (frames_.size() > kMaxDepth) {
      error = "hodnoty jsou vnořené příliš hluboko";
      return false;
    }
    Frame frame{};
    frame.object = object;
    if (!frames_.empty()) frame.path = NextPath();
    frame.value = Place(std::move(container));
    if (object && frame.value != nullptr) {
      if (frames_.empty()) frame.known = &kLessonKeys;
      if (frames_.size() == 1 && frame.path == "window") frame.known = &kWindowKeys;
      if (frames_.size() == 1 && frame.path == "draw") frame.known = &kDrawKeys;
    }
    if (!object) {
      // A file that is a list holds no lesson: nothing of it is kept.
      if (frames_.empty()) frame.keepAtMost = 0;
      if (frames_.size() == 1 && frame.path == "table") frame.keepAtMost = kMaxPointCount + 1;
      if (frames_.size() == 1 && frame.path == "clicked") frame.keepAtMost = kBufferSize + 1;
    }
    frames_.push_back(std::move(frame));
    return true;
  }

  bool Close() {
    frames_.pop_back();
    return true;
  }

  std::vector<Frame> frames_;
  std::vector<std::size_t> huge_;
  std::size_t next_huge_ = 0;
  std::size_t nulls_ = 0;
};

std::string Text(const json& value, const std::string& key) {
  if (!value.is_string()) throw KeyError{key, "má být text v uvozovkách"};
  const auto& text = value.get_ref<const std::string&>();
  if (!FitsEdit(text)) throw KeyError{key, "text je delší než " + std::string(kMaxTextLengthText) + " znaků"};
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
      throw KeyError{"aproximace",
                     "soubor je z novější verze programu (formát " + version.dump() + "), otevře ho jen novější verze"};
    }
    if (!whole || version.get<std::int64_t>() != kLessonVersion) {
      throw KeyError{"aproximace", "má být číslo verze formátu (" + std::to_string(kLessonVersion) + ")"};
    }
  }
  if (object.contains("formula")) panel.formula = Text(object["formula"], "formula");
  if (object.contains("domain")) ReadPair(object["domain"], "domain", panel.domainFrom, panel.domainTo);
  if (object.contains("window")) {
    const json& window = object["window"];
    if (!window.is_object()) throw KeyError{"window", "má být objekt s klíči \"x\" a \"y\""};
    if (window.contains("x")) ReadPair(window["x"], "window.x", panel.windowX1, panel.windowX2);
    if (window.contains("y")) ReadPair(window["y"], "window.y", panel.windowY1, panel.windowY2);
  }
  if (object.contains("pointCount")) {
    panel.pointCount = Whole(object["pointCount"], "pointCount", kMinPointCount, kMaxPointCount);
  }
  if (object.contains("degree")) panel.degree = Whole(object["degree"], "degree", kMinDegree, kMaxDegree);
  if (object.contains("table")) {
    const json& table = object["table"];
    if (!table.is_array() || table.size() > static_cast<std::size_t>(kMaxPointCount)) {
      throw KeyError{"table", "má být seznam nejvýše " + std::to_string(kMaxPointCount) + " dvojic [\"x\", \"y\"]"};
    }
    panel.table.clear();
    for (std::size_t i = 0; i < table.size(); ++i) {
      const std::string key = "table[" + std::to_string(i) + "]";
      ExpectPair(table[i], key, "má být dvojice textů [\"x\", \"y\"]");
      panel.table.push_back({Text(table[i][0], key + "[0]"), Text(table[i][1], key + "[1]")});
    }
  }
  if (object.contains("draw")) {
    const json& draw = object["draw"];
    if (!draw.is_object()) {
      throw KeyError{"draw", "má být objekt s klíči \"points\", \"function\", \"fit\" a \"residuals\""};
    }
    if (draw.contains("points")) panel.drawPoints = Flag(draw["points"], "draw.points");
    if (draw.contains("function")) panel.drawFunction = Flag(draw["function"], "draw.function");
    if (draw.contains("fit")) panel.drawFit = Flag(draw["fit"], "draw.fit");
    if (draw.contains("residuals")) panel.drawResiduals = Flag(draw["residuals"], "draw.residuals");
  }
  if (object.contains("input")) {
    const json& input = object["input"];
    if (input != "table" && input != "mouse") throw KeyError{"input", "má být \"table\" nebo \"mouse\""};
    panel.mouseMode = input == "mouse";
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
        if (number.is_discarded()) {
          throw KeyError{key + "[" + std::to_string(k) + "]", "číslo je pro program příliš velké"};
        }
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
  if (std::string problem = SizeProblem(bytes.size()); !problem.empty()) {
    result.error = std::move(problem);
    return result;
  }
  if (std::string problem = EncodingProblem(bytes); !problem.empty()) {
    result.error = std::move(problem);
    return result;
  }
  const std::string_view text = WithoutBom(bytes);

  const PatchedNumbers patched = PatchHugeNumbers(text);
  const std::string_view parsed = patched.text.empty() ? text : std::string_view(patched.text);
  LessonSax sax(patched.ordinals);
  if (!json::sax_parse(parsed.begin(), parsed.end(), &sax)) {
    const std::size_t at = sax.unexpected ? EndBeforeToken(text, sax.failedAt) : sax.failedAt;
    result.error = sax.error.empty() ? LineAndColumn(text, at) + ": " + sax.failure : sax.error;
    return result;
  }
  const json& object = sax.root;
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

// Only what ReadLesson takes back is written: every text within the
// length an edit holds, the whole within the size a file may have.
ReadResult<std::string> WriteLesson(const Lesson& lesson) {
  using ordered = nlohmann::ordered_json;
  ReadResult<std::string> result;
  const PanelInputs& panel = lesson.panel;
  const std::pair<const char*, const std::string*> texts[] = {
      {"formula", &panel.formula},      {"domain[0]", &panel.domainFrom}, {"domain[1]", &panel.domainTo},
      {"window.x[0]", &panel.windowX1}, {"window.x[1]", &panel.windowX2}, {"window.y[0]", &panel.windowY1},
      {"window.y[1]", &panel.windowY2}};
  const auto too_long = [&](const std::string& key, const std::string& text) {
    if (FitsEdit(text)) return false;
    result.error = "klíč „" + key + "“: text je delší než " + std::string(kMaxTextLengthText) + " znaků";
    return true;
  };
  for (const auto& [key, text] : texts) {
    if (too_long(key, *text)) return result;
  }
  for (std::size_t i = 0; i < panel.table.size(); ++i) {
    const std::string key = "table[" + std::to_string(i) + "]";
    if (too_long(key + "[0]", panel.table[i].x) || too_long(key + "[1]", panel.table[i].y)) return result;
  }

  ordered table = ordered::array();
  for (const TableCell& cell : panel.table) table.push_back({cell.x, cell.y});
  ordered clicked = ordered::array();
  for (const ClickedPoint& point : lesson.clicked) clicked.push_back({point.x, point.y});

  ordered file;
  file["aproximace"] = kLessonVersion;
  file["formula"] = panel.formula;
  file["domain"] = {panel.domainFrom, panel.domainTo};
  file["window"] = {{"x", {panel.windowX1, panel.windowX2}}, {"y", {panel.windowY1, panel.windowY2}}};
  file["pointCount"] = panel.pointCount;
  file["degree"] = panel.degree;
  file["table"] = std::move(table);
  file["draw"] = {{"points", panel.drawPoints},
                  {"function", panel.drawFunction},
                  {"fit", panel.drawFit},
                  {"residuals", panel.drawResiduals}};
  file["input"] = panel.mouseMode ? "mouse" : "table";
  file["clicked"] = std::move(clicked);
  result.value = file.dump(2, ' ', false, ordered::error_handler_t::replace) + "\n";
  if (result.value.size() > kMaxInputBytes) {
    result.value.clear();
    result.error = "soubor by byl větší než " + std::string(kMaxInputSizeText) + " a nešel by znovu otevřít";
  }
  return result;
}

}  // namespace aprox::io
