#pragma once
// The command line's answer to a run's requests: log lines go to standard
// output, one per line; the binding dialog is answered from --bind pairs
// and, when asked for, from the run's suggestions.

#include <QList>
#include <QTextStream>

#include "cli/bindoption.h"
#include "cli/bindreport.h"
#include "core/host.h"

namespace hw {

class CliHost : public RunHost {
 public:
  CliHost(QTextStream& out, QTextStream& err, QList<BindPair> pairs = {}, bool allowUnbound = false)
      : out_(out), err_(err), pairs_(std::move(pairs)), allowUnbound_(allowUnbound) {}
  // Binds the suggested pairs that no --bind pair overrides.
  void AcceptSuggestions(bool accept) { acceptSuggestions_ = accept; }
  // The command as given (program first), for the command to paste.
  void SetCommandLine(const QStringList& arguments) { commandLine_ = arguments; }

  void Log(const QString& line) override { out_ << line << '\n'; }
  // Binds each kind's pairs in the order given, as the user's Bind would,
  // then (when accepted) the suggestions. Names left unbound are kept for
  // the stop message; their suggestions are bound for now, so that the
  // kinds after a window are compared as they will be once the pairs are
  // given, but the run stops after the check.
  int AskBindings(const QList<BindingQuestion>& questions, QList<Rename>* pairs) override;
  // False (after the stop message on standard error) when names stayed
  // unbound without --allow-unbound.
  bool BindingsComplete() override;
  // Warns on standard error about pairs that bound nothing, once the run
  // has compared the names (a run that stopped before has used none).
  void ReportUnusedPairs();

 private:
  void AnswerKind(const BindingQuestion& q, QList<Rename>* pairs);

  QTextStream& out_;
  QTextStream& err_;
  QList<BindPair> pairs_;
  bool allowUnbound_;
  bool acceptSuggestions_ = false;
  bool compared_ = false;  // the run has compared the names of both runs
  QStringList commandLine_;
  QList<UnboundKind> unbound_;
  QList<Rename> notTaken_;  // suggestions left aside by --allow-unbound
};

}  // namespace hw
