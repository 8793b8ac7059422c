#include <QCoreApplication>
#include <QTextStream>
#include <cstdio>

#include "cli/cli.h"
#include "core/allocator.h"
#include "core/filesystem.h"

int main(int argc, char** argv) {
  hw::TuneAllocatorForRuns();
  QCoreApplication app(argc, argv);
  QTextStream out(stdout), err(stderr);
  hw::RealFileSystem fs;
  return hw::RunCli(app.arguments(), out, err, fs, hw::AfterRun::ProcessEnds);
}
