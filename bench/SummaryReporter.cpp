#include "SummaryReporter.h"

#include <cstdio>
#include <ostream>

namespace bench {

namespace {

using Row = SummaryReporter::Row;

bool startsWith(const std::string& text, const std::string& prefix) {
  return text.compare(0, prefix.size(), prefix) == 0;
}

const Row* findRow(const std::vector<Row>& rows, const std::string& name) {
  for (const Row& row : rows)
    if (row.name == name) return &row;
  return nullptr;
}

double counter(const Row& row, const char* name) {
  const auto found = row.counters.find(name);
  return found == row.counters.end() ? 0 : found->second;
}

// The last path element of a benchmark name, and everything before it.
std::string leaf(const std::string& name) {
  return name.substr(name.rfind('/') + 1);
}
std::string stem(const std::string& name) {
  return name.substr(0, name.rfind('/') + 1);
}

std::string format(const char* pattern, double value) {
  char text[32];
  std::snprintf(text, sizeof text, pattern, value);
  return text;
}

// "-" where there is nothing to compare with.
std::string ratio(double value, const Row* reference, double (*metric)(const Row&)) {
  if (reference == nullptr || metric(*reference) == 0) return "-";
  return format("%.2f", value / metric(*reference));
}

double msOf(const Row& row) {
  return row.ms;
}
double imagesPerSecondOf(const Row& row) {
  return counter(row, "images_per_s");
}

void printLine(std::ostream& out, const std::string& first, const std::vector<std::string>& rest) {
  char text[40];
  std::snprintf(text, sizeof text, "%-30s", first.c_str());
  out << text;
  for (const std::string& cell : rest) {
    std::snprintf(text, sizeof text, "%14s", cell.c_str());
    out << text;
  }
  out << '\n';
}

}  // namespace

void SummaryReporter::ReportRuns(const std::vector<Run>& runs) {
  ConsoleReporter::ReportRuns(runs);
  for (const Run& run : runs) {
    if (run.error_occurred || run.run_type != Run::RT_Iteration || run.iterations == 0) continue;
    Row row{run.run_name.function_name,
            run.real_accumulated_time * 1e3 / static_cast<double>(run.iterations),
            {}};
    for (const auto& [name, value] : run.counters)
      row.counters[name] = value.value;
    rows.push_back(row);
  }
}

void SummaryReporter::Finalize() {
  std::ostream& out = GetOutputStream();
  out << "\nSummary (ms: mean of one call; peak B/px: heap peak of a call per pixel)\n";
  printLine(out, "case", {"ms", "ns/px", "x watershed", "peak B/px"});
  for (const Row& row : rows) {
    const bool photo = startsWith(row.name, "photo/");
    if (!photo && !startsWith(row.name, "processImage/")) continue;
    const Row* watershed = photo ? findRow(rows, stem(row.name) + "watershed") : nullptr;
    printLine(
        out, row.name,
        {format("%.1f", row.ms), format("%.1f", counter(row, "ns_per_pixel")),
         ratio(row.ms, watershed, msOf), format("%.1f", counter(row, "peak_bytes_per_pixel"))});
  }

  out << "\nThroughput, L*u*v* on 1024 x 1024 (ms: wall time of one call per thread)\n";
  printLine(out, "threads", {"ms", "images/s", "x 1 thread"});
  const Row* oneThread = findRow(rows, "throughput/threads:1");
  for (const Row& row : rows) {
    if (!startsWith(row.name, "throughput/")) continue;
    printLine(out, leaf(row.name).substr(leaf(row.name).find(':') + 1),
              {format("%.1f", row.ms), format("%.2f", imagesPerSecondOf(row)),
               ratio(imagesPerSecondOf(row), oneThread, imagesPerSecondOf)});
  }

  out << "\nSeed groups, L*u*v* engine on the photo\n";
  printLine(out, "groups", {"ms", "ns/px", "x 2 groups", "peak B/px"});
  const Row* twoGroups = findRow(rows, "seedGroups/2");
  for (const Row& row : rows) {
    if (!startsWith(row.name, "seedGroups/")) continue;
    printLine(
        out, leaf(row.name),
        {format("%.1f", row.ms), format("%.1f", counter(row, "ns_per_pixel")),
         ratio(row.ms, twoGroups, msOf), format("%.1f", counter(row, "peak_bytes_per_pixel"))});
  }
  out.flush();
}

}  // namespace bench
