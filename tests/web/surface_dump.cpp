// Opens a lesson as the desktop does right after start-up (its panel, its
// clicked points, one press of "Konstrukce") and writes the surface's
// bytes: 500 rows of 500 pixels, each red, green, blue. Prints the text of the message box that ended the
// press on the first line and that of the error box on the second. Writes
// the report of --report beside OUTPUT, as OUTPUT.report.json, the fit in
// words as OUTPUT.summary.txt, and the result sheet with DIGITS significant
// digits (0: as the fit computed them; 0 when not given) as it is shown,
// OUTPUT.result.html, and as it is copied with SEPARATOR as the decimal
// separator ("," when not given), OUTPUT.result.txt.
//   surface_dump LESSON.json OUTPUT [DIGITS [SEPARATOR]]
//   surface_dump --start OUTPUT       the picture at start-up, no press
#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "io/lesson_json.h"
#include "session/session.h"

int main(int argc, char** argv) {
  if (argc < 3 || argc > 5) {
    std::cerr << "usage: surface_dump LESSON.json OUTPUT [DIGITS [SEPARATOR]]\n";
    return 2;
  }
  aprox::Session session;
  if (std::string(argv[1]) != "--start") {
    std::ifstream in(argv[1], std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const aprox::io::ReadResult<aprox::io::Lesson> lesson = aprox::io::ReadLesson(bytes);
    if (!lesson.Ok()) {
      std::cerr << argv[1] << ": " << lesson.error << '\n';
      return 2;
    }
    const aprox::Outcome outcome = session.OpenLesson(lesson.value);
    std::cout << outcome.message << '\n' << outcome.errorBox << '\n';
  }
  const aprox::Surface& image = session.State().Image;
  std::vector<char> rgb;
  rgb.reserve(static_cast<std::size_t>(image.Width()) * image.Height() * 3);
  for (std::int32_t row = 0; row < image.Height(); ++row) {
    for (std::int32_t column = 0; column < image.Width(); ++column) {
      const aprox::Rgb pixel = image.Pixel(column, row);
      rgb.insert(rgb.end(),
                 {static_cast<char>(pixel.red), static_cast<char>(pixel.green), static_cast<char>(pixel.blue)});
    }
  }
  std::ofstream out(argv[2], std::ios::binary);
  out.write(rgb.data(), static_cast<std::streamsize>(rgb.size()));
  const std::string output = argv[2];
  const int digits = argc > 3 ? std::stoi(argv[3]) : 0;
  const std::string separator = argc > 4 ? argv[4] : ",";
  bool written = static_cast<bool>(out);
  for (const auto& [suffix, text] :
       {std::pair{".report.json", session.ReportJson()}, std::pair{".summary.txt", session.FitSummary()},
        std::pair{".result.html", session.ResultHtml(digits)},
        std::pair{".result.txt", session.ResultText(separator, digits)}}) {
    std::ofstream file(output + suffix, std::ios::binary);
    file << text;
    written = written && file;
  }
  return written ? 0 : 1;
}
