// The exact report of the lesson, made once. It is kept with the bytes of
// its job and stands for the lesson only while the lesson still gives that
// job, so that an answer to an older job never shows for a newer one. A
// report made elsewhere (a front end's own thread) is kept the same way.
#pragma once

#include <optional>
#include <string>

#include "exact/exact_job.h"
#include "exact/exact_report.h"

namespace aprox::exact {

class ReportCache {
 public:
  // The report of the job, when it is kept; null otherwise.
  const ExactReport* Find(const ExactJob& job) const;
  // The report of the job: the kept one, or made now and kept.
  const ExactReport& Get(const ExactJob& job);
  // A report made of the job elsewhere.
  void Keep(const ExactJob& job, ExactReport report);
  // How many reports Get has made.
  int Made() const { return made_; }

 private:
  std::string job_;  // EncodeJob of the kept report's job
  std::optional<ExactReport> report_;
  int made_ = 0;
};

}  // namespace aprox::exact
