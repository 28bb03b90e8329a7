/*
 * Keeps a single report and recognises its job by comparing encoded bytes, so any difference in
 * the encoding counts as another job.
 */
#include "exact/exact_cache.h"

#include <utility>

namespace aprox::exact {

const ExactReport* ReportCache::Find(const ExactJob& job) const {
  if (!report_ || EncodeJob(job) != job_) return nullptr;
  return &*report_;
}

const ExactReport& ReportCache::Get(const ExactJob& job) {
  std::string bytes = EncodeJob(job);
  if (!report_ || bytes != job_) {
    // Made before job_ changes: if this throws, the old report and its key still match.
    report_ = MakeExactReport(job);
    job_ = std::move(bytes);
    ++made_;
  }
  return *report_;
}

void ReportCache::Keep(const ExactJob& job, ExactReport report) {
  report_ = std::move(report);
  job_ = EncodeJob(job);
}

}  // namespace aprox::exact
