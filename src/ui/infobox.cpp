/*
 * Builds the rich text of the Info box and shows it. ShowInfo tries three folders relative to the
 * program's own folder. DocumentationFolder keeps the first that holds both README.md and
 * docs/desktop.md. InfoText turns the about text and that folder into links, or into plain file
 * names when none was found.
 */
#include "ui/infobox.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

#include "core/model.h"
#include "ui/prompts.h"
#include "ui/screenfit.h"

namespace hw {
namespace {

QString Link(const QString& file, const QString& text) {
  // The file URL is fully encoded so spaces and other characters survive inside the href
  // attribute; the visible text is HTML-escaped.
  return QStringLiteral("<a href=\"%1\">%2</a>")
      .arg(QUrl::fromLocalFile(file).toString(QUrl::FullyEncoded), text.toHtmlEscaped());
}

}  // namespace

QString DocumentationFolder(const QStringList& candidates) {
  for (const QString& candidate : candidates) {
    // cleanPath resolves ".." and drops any trailing slash before exactly one is added:
    // "/opt/x/bin/../.." gives "/opt/".
    const QString folder = QDir::cleanPath(candidate) + QLatin1Char('/');
    if (QFileInfo(folder + QStringLiteral("README.md")).isFile() &&
        QFileInfo(folder + QStringLiteral("docs/desktop.md")).isFile())
      return folder;
  }
  return QString();
}

QString InfoText(const QString& folder) {
  // The about text is escaped first and its newlines become <br>, because the box shows rich text.
  QString text = AboutText().toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br>"));
  text += QStringLiteral("<p>");
  if (folder.isEmpty()) {
    text += QCoreApplication::translate(
        "hw::InfoBox",
        "Documentation: README.md, docs/desktop.md (the desktop application) and docs/command-line.md "
        "(the command line) of the Hookwright sources.");
  } else {
    text += QCoreApplication::translate("hw::InfoBox", "Documentation:") + QStringLiteral("<br>") +
            Link(folder + QStringLiteral("README.md"), QCoreApplication::translate("hw::InfoBox", "README")) +
            QStringLiteral("<br>") +
            Link(folder + QStringLiteral("docs/desktop.md"),
                 QCoreApplication::translate("hw::InfoBox", "The desktop application")) +
            QStringLiteral("<br>") +
            Link(folder + QStringLiteral("docs/command-line.md"),
                 QCoreApplication::translate("hw::InfoBox", "The command line"));
  }
  text += QStringLiteral("</p><p>") +
          QCoreApplication::translate("hw::InfoBox", "Manual pages: man hookwright, man hookwright-cli") +
          QStringLiteral("</p>");
  return text;
}

void ShowInfo(QWidget* parent) {
  // A build keeps the program in build/src/ of the sources; an installation
  // may keep the documents in share/doc/hookwright/.
  const QString program = QCoreApplication::applicationDirPath();
  // The candidates are tried in this order, so an installed documentation folder wins over a
  // source tree above the program.
  const QString folder =
      DocumentationFolder({program + QStringLiteral("/../share/doc/hookwright"), program + QStringLiteral("/../.."),
                           program + QStringLiteral("/../../..")});
  QMessageBox box(QMessageBox::Information, QCoreApplication::translate("hw::InfoBox", "Info"), InfoText(folder),
                  QMessageBox::Ok, parent);
  box.setTextFormat(Qt::RichText);
  // Makes the links reachable by mouse and keyboard and the text selectable, rather than only
  // displayed.
  box.setTextInteractionFlags(Qt::TextBrowserInteraction);
  FitToScreen(&box);
  box.exec();
}

}  // namespace hw
