// Reading the worst inputs of the size limit (1 MB): every reader must take
// or refuse any of them in well under a second.
#include <benchmark/benchmark.h>

#include <functional>
#include <string>
#include <vector>

#include "io/io_limits.h"
#include "io/lesson_json.h"
#include "io/point_set_csv.h"
#include "io/table_block.h"

namespace {

using aprox::io::kMaxInputBytes;

// head, then piece as often as fits within the limit with tail, then tail.
std::string Filled(const std::string& head, const std::string& piece, const std::string& tail,
                   const std::string& separator = ",") {
  // The loop counts a separator even before the first piece, where none is written, so the text
  // with its tail never passes the limit as long as head and tail alone fit. With "{}" and ","
  // each further piece adds 3 bytes. Piece and separator must not both be empty, or the loop would
  // never end.
  std::string text = head;
  bool first = true;
  while (text.size() + separator.size() + piece.size() + tail.size() <= kMaxInputBytes) {
    if (!first) text += separator;
    text += piece;
    first = false;
  }
  return text + tail;
}

// Numbered keys keep every name in the object distinct, which one repeated piece could not do. The
// pieces also grow with the number: "k0":0 takes 6 bytes, and the eleventh, with its comma and
// k10, takes 8. Hence the size is worked out anew on each round.
std::string ManyKeys(const std::string& head, const std::string& tail) {
  std::string text = head;
  for (int i = 0;; ++i) {
    std::string piece = i == 0 ? "\"k" : ",\"k";
    piece += std::to_string(i);
    piece += "\":0";
    // Tested before the piece is added and with the tail counted in, so the loop stops on a whole
    // key and the closing brackets still fit.
    if (text.size() + piece.size() + tail.size() > kMaxInputBytes) break;
    text += piece;
  }
  return text + tail;
}

// A shape holds a function instead of its text, so that about 1 MB is built only for the shape
// being run. The reader value selects the call in BM_ReadWorst.
struct Shape {
  const char* name;
  std::function<std::string()> make;
  enum { Lesson, PointSet, Paste } reader;
};

const std::vector<Shape>& Shapes() {
  static const std::vector<Shape> shapes{
      {"lesson/wide_empty_objects_unknown_key", [] { return Filled("{\"later\":[", "{}", "]}"); }, Shape::Lesson},
      {"lesson/wide_empty_objects_top", [] { return Filled("[", "{}", "]"); }, Shape::Lesson},
      {"lesson/wide_empty_arrays_in_table", [] { return Filled("{\"table\":[", "[]", "]}"); }, Shape::Lesson},
      {"lesson/wide_pairs_in_clicked", [] { return Filled("{\"clicked\":[", "[1,2]", "]}"); }, Shape::Lesson},
      {"lesson/deep_nests_repeated", [] { return Filled("{\"later\":[", "[[[[[[[1]]]]]]]", "]}"); }, Shape::Lesson},
      {"lesson/deep_unclosed", [] { return Filled("", "[", "", ""); }, Shape::Lesson},
      {"lesson/many_unknown_keys", [] { return ManyKeys("{", "}"); }, Shape::Lesson},
      {"lesson/many_keys_in_table", [] { return ManyKeys("{\"table\":[{", "}]}"); }, Shape::Lesson},
      {"lesson/long_unknown_string", [] { return Filled("{\"later\":\"", "x", "\"}", ""); }, Shape::Lesson},
      {"lesson/long_escaped_string", [] { return Filled("{\"formula\":\"", "\\u00e9", "\"}", ""); }, Shape::Lesson},
      {"lesson/huge_numbers", [] { return Filled("{\"later\":[", "1e999", "]}"); }, Shape::Lesson},
      {"lesson/many_strings", [] { return Filled("{\"later\":[", "\"ab\"", "]}"); }, Shape::Lesson},
      {"points/one_long_line", [] { return Filled("x;y\n1;", "1", "\n", ""); }, Shape::PointSet},
      {"points/many_blank_lines", [] { return Filled("x;y\n", "\n", "1;2\n3;4\n", ""); }, Shape::PointSet},
      {"paste/many_lines", [] { return Filled("", "1\t2", "", "\n"); }, Shape::Paste},
      {"paste/one_wide_line", [] { return Filled("", "1", "", "\t"); }, Shape::Paste},
  };
  return shapes;
}

void BM_ReadWorst(benchmark::State& state) {
  const Shape& shape = Shapes()[static_cast<std::size_t>(state.range(0))];
  // Built before the timed loop, so only the reading is measured.
  const std::string bytes = shape.make();
  state.SetLabel(shape.name);
  for (auto _ : state) {
    switch (shape.reader) {
      case Shape::Lesson: benchmark::DoNotOptimize(aprox::io::ReadLesson(bytes)); break;
      case Shape::PointSet: benchmark::DoNotOptimize(aprox::io::ReadPointSet(bytes)); break;
      // The block is pasted from column 1, row 0, into a table of 5 points.
      case Shape::Paste: benchmark::DoNotOptimize(aprox::io::PasteBlock(bytes, 1, 0, 5)); break;
    }
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(bytes.size()));
}
// The arguments index Shapes(), both ends included: 0 to 15 for its 16 entries. A shape added
// there runs only once the upper end is raised, and a higher end without a shape would read past
// the vector.
BENCHMARK(BM_ReadWorst)->DenseRange(0, 15)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
