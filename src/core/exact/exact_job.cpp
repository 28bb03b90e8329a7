/*
 * Turns jobs and reports into CBOR bytes and back, so that they can be handed to a worker and its
 * answer read without rounding. A job is an array read by position, while a report passes through
 * KeyedJson and ReadKeyed with WorkerFigure converting its figures. Both decoders run inside
 * Decoded, which turns a failed Require or a json exception into an empty result. The job bytes
 * also serve ReportCache as its key, so a change to what EncodeJob writes changes which jobs count
 * as equal.
 */
#include "exact/exact_job.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <iterator>

#include <nlohmann/json.hpp>

#include "exact/keyed_json.h"

namespace aprox::exact {
namespace {

using nlohmann::json;
using Bytes = std::vector<std::uint8_t>;

// Any fault of the bytes read: a missing or mistyped entry is json's own.
void Require(bool sound) { RequireKeyed(sound); }

// The extended real as its sign, exponent and significand.
constexpr std::size_t kExtBytes = 10;

// Stored as raw bytes because a json number holds a double, which would round the extended
// significand.
json ExtValue(Ext value) {
  Bytes bytes(kExtBytes);
#if APROX_EXT_IS_SOFT
  // Eight bytes of significand come first, then two of sign and exponent, 10 in all; ExtOf reads
  // them in the same order.
  const std::uint64_t significand = value.Significand();
  const std::uint16_t signExponent = value.SignExponent();
  std::memcpy(bytes.data(), &significand, sizeof significand);
  std::memcpy(bytes.data() + sizeof significand, &signExponent, sizeof signExponent);
#else
  // Copies only the ten value bytes, so any padding behind them stays out of the encoding that
  // ReportCache compares.
  std::memcpy(bytes.data(), &value, kExtBytes);
#endif
  return json::binary(std::move(bytes));
}

Ext ExtOf(const json& j) {
  const Bytes& bytes = j.get_binary();
  // The size must be checked before the copies below, which read ten bytes whatever the entry
  // holds.
  Require(bytes.size() == kExtBytes);
#if APROX_EXT_IS_SOFT
  std::uint64_t significand = 0;
  std::uint16_t signExponent = 0;
  std::memcpy(&significand, bytes.data(), sizeof significand);
  std::memcpy(&signExponent, bytes.data() + sizeof significand, sizeof signExponent);
  return Ext::FromBits(signExponent, significand);
#else
  Ext value = 0;
  std::memcpy(&value, bytes.data(), kExtBytes);
  return value;
#endif
}

// An integer as its sign and magnitude, the highest byte first.
json IntegerValue(const Integer& value) {
  // The magnitude is cut into 8-bit pieces: -300 becomes true with the bytes 1 and 44, since 300 =
  // 1 * 256 + 44.
  Bytes magnitude;
  export_bits(Integer(abs(value)), std::back_inserter(magnitude), 8);
  return {value < 0, json::binary(std::move(magnitude))};
}

Integer IntegerOf(const json& j) {
  const Bytes& magnitude = j.at(1).get_binary();
  Require(!magnitude.empty());
  Integer value;
  import_bits(value, magnitude.begin(), magnitude.end(), 8);
  return j.at(0).get<bool>() ? Integer(-value) : value;
}

// The report's figures as exactly as they are: the worker's answer is read
// back into the very report it made.
struct WorkerFigure {
  // The one-argument calls write a figure and the two-argument calls read it back, so a new figure
  // type needs both.
  json operator()(int value) const { return value; }
  json operator()(double value) const { return value; }
  json operator()(Ext value) const { return ExtValue(value); }
  json operator()(const Fraction& value) const { return {IntegerValue(value.num), IntegerValue(value.den)}; }
  json operator()(DeviationFault value) const { return static_cast<int>(value); }

  void operator()(const json& j, int& value) const { value = j.get<int>(); }
  void operator()(const json& j, double& value) const { value = j.get<double>(); }
  void operator()(const json& j, Ext& value) const { value = ExtOf(j); }
  void operator()(const json& j, Fraction& value) const {
    value = {IntegerOf(j.at(0)), IntegerOf(j.at(1))};
    // The sign must be in the numerator; a zero or negative denominator is refused.
    Require(value.den > 0);
  }
  void operator()(const json& j, DeviationFault& value) const {
    const int fault = j.get<int>();
    // Checked before the cast. An enumerator placed after kTooLarge would be refused until this
    // bound is moved.
    Require(fault >= 0 && fault <= static_cast<int>(DeviationFault::kTooLarge));
    value = static_cast<DeviationFault>(fault);
  }
};

// Writes the full arrays, not just the part up to FitDegree, so systems that differ only beyond
// their degree still encode differently. The matrix is flattened row by row.
json SystemValue(const LeastSquares& ls) {
  json matrix = json::array();
  json rhs = json::array();
  json coeffs = json::array();
  for (int p = 0; p <= kMaxDegree; ++p) {
    for (int q = 0; q <= kMaxDegree; ++q) matrix.push_back(ExtValue(ls.NormalMatrix[p][q]));
    rhs.push_back(ExtValue(ls.NormalRhs[p]));
    coeffs.push_back(ExtValue(ls.FitCoeffs[p]));
  }
  return {ls.FitDegree, matrix, rhs, coeffs};
}

LeastSquares SystemOf(const json& j) {
  LeastSquares ls;
  ls.FitDegree = j.at(0).get<std::int32_t>();
  Require(ls.FitDegree >= 0 && ls.FitDegree <= kMaxDegree);
  constexpr std::size_t kSize = kMaxDegree + 1;
  const json& matrix = j.at(1);
  const json& rhs = j.at(2);
  const json& coeffs = j.at(3);
  // Exact sizes are required, so surplus entries are refused as well as missing ones. Entry (2, 1)
  // of the matrix is then found at 2 * kSize + 1.
  Require(matrix.size() == kSize * kSize && rhs.size() == kSize && coeffs.size() == kSize);
  for (std::size_t p = 0; p < kSize; ++p) {
    for (std::size_t q = 0; q < kSize; ++q) ls.NormalMatrix[p][q] = ExtOf(matrix.at(p * kSize + q));
    ls.NormalRhs[p] = ExtOf(rhs.at(p));
    ls.FitCoeffs[p] = ExtOf(coeffs.at(p));
  }
  return ls;
}

// The number of points actually held: a count of -3 gives 0, and one above kBufferSize gives
// kBufferSize. Encoder and decoder share it so that they agree on the length of the point list.
std::size_t KeptPoints(std::int32_t pointCount) {
  return static_cast<std::size_t>(std::clamp(pointCount, 0, kBufferSize));
}

// Bytes of CBOR (RFC 8949) read whole, or refused.
template <class Read>
auto Decoded(std::string_view bytes, Read read) -> std::optional<decltype(read(json()))> {
  // Parsing and reading share one try block, so malformed CBOR and well-formed bytes with wrong
  // contents both give nullopt. Other exceptions, such as running out of memory, pass through to
  // the caller.
  try {
    return read(json::from_cbor(bytes.begin(), bytes.end()));
  } catch (const json::exception&) {
    return std::nullopt;
  } catch (const KeyedFault&) {
    return std::nullopt;
  }
}

std::string Encoded(const json& j) {
  const Bytes bytes = json::to_cbor(j);
  return {bytes.begin(), bytes.end()};
}

}  // namespace

// Writes nine entries whose order DecodeJob repeats by index; adding or moving one means changing
// both functions and the size check there.
std::string EncodeJob(const ExactJob& job) {
  const FitRecord& fit = job.fit;
  json points = json::array();
  // Buffer entries beyond the count are left out, so leftovers there do not make two jobs differ.
  // The count itself is written unclamped.
  for (std::size_t k = 0; k < KeptPoints(fit.pointCount); ++k) {
    points.push_back({fit.points[k].x, fit.points[k].y, fit.points[k].z});
  }
  json texts = json::array();
  for (const PointTexts& t : fit.texts) texts.push_back({t.x, t.y});
  // Null means that there are no function values, which stays distinct from an empty list.
  json values = nullptr;
  if (job.functionValues) values = *job.functionValues;
  return Encoded({SystemValue(fit.built),
                  SystemValue(fit.solved),
                  fit.solverGaveUp,
                  fit.pointCount,
                  points,
                  {job.window.x1, job.window.x2, job.window.y1, job.window.y2},
                  values,
                  texts,
                  fit.overflowed});
}

std::optional<ExactJob> DecodeJob(std::string_view bytes) {
  return Decoded(bytes, [](const json& j) {
    ExactJob job;
    FitRecord& fit = job.fit;
    fit.built = SystemOf(j.at(0));
    fit.solved = SystemOf(j.at(1));
    fit.solverGaveUp = j.at(2).get<bool>();
    fit.pointCount = j.at(3).get<std::int32_t>();
    const json& points = j.at(4);
    // Ties the list to the count and so keeps k below kBufferSize in the loop: a count of 3 with
    // four points is refused.
    Require(points.size() == KeptPoints(fit.pointCount));
    for (std::size_t k = 0; k < points.size(); ++k) {
      fit.points[k] = {points.at(k).at(0).get<double>(), points.at(k).at(1).get<double>(),
                       points.at(k).at(2).get<double>()};
    }
    const json& window = j.at(5);
    job.window = {window.at(0).get<double>(), window.at(1).get<double>(), window.at(2).get<double>(),
                  window.at(3).get<double>()};
    if (!j.at(6).is_null()) job.functionValues = j.at(6).get<std::vector<double>>();
    const json& texts = j.at(7);
    // Texts are either absent altogether or given one pair per point.
    Require(texts.empty() || texts.size() == points.size());
    for (const json& t : texts) fit.texts.push_back({t.at(0).get<std::string>(), t.at(1).get<std::string>()});
    fit.overflowed = j.at(8).get<bool>();
    // The at() calls above already fail on a missing entry; this refuses extra ones.
    Require(j.size() == 9);
    return job;
  });
}

std::string EncodeReport(const ExactReport& report) { return Encoded(KeyedJson(report, WorkerFigure{})); }

std::optional<ExactReport> DecodeReport(std::string_view bytes) {
  return Decoded(bytes, [](const json& j) {
    ExactReport r;
    ReadKeyed(j, r, WorkerFigure{});
    // Bounds the degree and list lengths before the report is handed on. correctDigits must match
    // exact in length when there are drawn coefficients and be empty otherwise: with four exact
    // entries it has four, or none if drawn is empty.
    Require(r.degree >= 0 && r.degree <= kMaxDegree && r.drawn.size() <= kMaxDegree + 1 &&
            r.exact.size() <= kMaxDegree + 1 && r.correctDigits.size() == (r.drawn.empty() ? 0 : r.exact.size()) &&
            r.degrees.size() <= kTableDegrees);
    return r;
  });
}

}  // namespace aprox::exact
