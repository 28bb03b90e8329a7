// The control panel as every run starts: the texts of its edits, the spin
// values, the sample table and the ticked layers. The panel is built with
// them, the start-up command takes its graph window from them, and a run
// without a file starts from them.
#pragma once

#include <array>
#include <cstdint>

#include "commands/panel_inputs.h"

namespace aprox::startup {

inline constexpr const char* kFormula = "1.00*x^2-0.02*x+1.00";
inline constexpr const char* kDomainFrom = "-3";
inline constexpr const char* kDomainTo = "3";
inline constexpr const char* kWindowX1 = "-3";
inline constexpr const char* kWindowX2 = "3";
inline constexpr const char* kWindowY1 = "-1";
inline constexpr const char* kWindowY2 = "6";

inline constexpr std::int32_t kPointCount = 5;  // SpinEdit1
inline constexpr std::int32_t kDegree = 2;      // SpinEdit2

struct SampleCell {
  const char* x;
  const char* y;
};

// Column 0 of the table holds the row labels, columns 1..5 the points.
inline constexpr SampleCell kRowLabels{"x(i)", "y(i)"};
inline constexpr std::array<SampleCell, kPointCount> kSampleTable{
    {{"-2", "5.1"}, {"-1", "1.9"}, {"0", "1.1"}, {"1", "2.1"}, {"2", "4.9"}}};

inline constexpr bool kMouseMode = false;
inline constexpr bool kDrawPoints = true;    // CheckBox1
inline constexpr bool kDrawFunction = true;  // CheckBox2
inline constexpr bool kDrawFit = false;      // CheckBox3

}  // namespace aprox::startup

namespace aprox {

// The inputs a press of "Konstrukce" reads right after start-up.
// Built by initialisation, not assignment: GCC 12 warns falsely (-Wrestrict)
// of a string assigned from a literal once this is inlined at -O3.
inline PanelInputs StartUpInputs() {
  PanelInputs in{
      {
          .formula = startup::kFormula,
          .domainFrom = startup::kDomainFrom,
          .domainTo = startup::kDomainTo,
          .windowX1 = startup::kWindowX1,
          .windowX2 = startup::kWindowX2,
          .windowY1 = startup::kWindowY1,
          .windowY2 = startup::kWindowY2,
          .mouseMode = startup::kMouseMode,
          .drawPoints = startup::kDrawPoints,
          .drawFunction = startup::kDrawFunction,
          .drawFit = startup::kDrawFit,
      },
      startup::kPointCount,
      startup::kDegree,
      {},
  };
  for (const startup::SampleCell& cell : startup::kSampleTable) in.table.push_back({cell.x, cell.y});
  return in;
}

}  // namespace aprox
