/*
 * Shows the licence agreement and the bundled components in a modal dialog, one list item per
 * line. LicenceText holds the agreement with CR LF line ends. OpenLicenceWindow strips the CRs,
 * splits on LF and appends ComponentLines, whose content is chosen at compile time by platform.
 * The caller receives the dialog's exec result.
 */
#include "ui/licencewindow.h"

#include <QCoreApplication>
#include <QDialog>
#include <QListWidget>
#include <QVBoxLayout>

#include "ui/screenfit.h"

namespace hw {

QString LicenceText() {
  // Every line ends in "\r\n", the last included; the splitting in OpenLicenceWindow relies on
  // that final line end.
  return QStringLiteral(
      "Hookwright - Licence Agreement\r\n"
      "\r\n"
      "Copyright (c) The Hookwright developers\r\n"
      "\r\n"
      "Permission is hereby granted, free of charge, to anyone who obtains\r\n"
      "a copy of Hookwright and its accompanying files (together the\r\n"
      "\"Program\") to deal in the Program without restriction. This\r\n"
      "includes the rights to use, copy, modify, merge, publish,\r\n"
      "distribute, sublicense and sell copies of the Program, and to allow\r\n"
      "others who receive the Program to do the same, under the following\r\n"
      "conditions:\r\n"
      "\r\n"
      "1. The copyright notice above and this licence agreement must be\r\n"
      "   included in every copy or substantial portion of the Program.\r\n"
      "\r\n"
      "2. The source files that the Program generates for your projects\r\n"
      "   belong to you. This agreement places no condition on them, and\r\n"
      "   you may license them in any way you choose.\r\n"
      "\r\n"
      "3. The names of the authors may not be used to promote products\r\n"
      "   derived from the Program without their prior written consent.\r\n"
      "\r\n"
      "No warranty:\r\n"
      "\r\n"
      "THE PROGRAM IS PROVIDED \"AS IS\", WITHOUT WARRANTY OF ANY KIND,\r\n"
      "EXPRESS OR IMPLIED, INCLUDING BUT NOT LIMITED TO THE WARRANTIES OF\r\n"
      "MERCHANTABILITY, FITNESS FOR A PARTICULAR PURPOSE AND NON-INFRINGEMENT.\r\n"
      "IN NO EVENT SHALL THE AUTHORS OR COPYRIGHT HOLDERS BE LIABLE FOR ANY\r\n"
      "CLAIM, DAMAGES OR OTHER LIABILITY, WHETHER IN AN ACTION OF CONTRACT,\r\n"
      "TORT OR OTHERWISE, ARISING FROM, OUT OF OR IN CONNECTION WITH THE\r\n"
      "PROGRAM, THE CODE IT GENERATES OR THE USE OF EITHER.\r\n"
      "\r\n"
      "Back up your projects before you let the Program update them.\r\n"
      "Using the Program means that you accept this agreement.\r\n");
}

QStringList ComponentLines() {
  // Legal notices, kept in English like the licence agreement above.
  QStringList lines = {
      QString(),
      QStringLiteral("Components"),
      QString(),
      QStringLiteral("Qt %1 (Qt Core, Qt Gui, Qt Widgets), copyright The Qt Company Ltd. and other").arg(QString::fromLatin1(qVersion())),
      QStringLiteral("contributors, used under the GNU Lesser General Public License version 3."),
#ifdef Q_OS_WIN
      QStringLiteral("Source: Debian's qt6-base source package (https://sources.debian.org/src/qt6-base/),"),
      QStringLiteral("built with the changes in LICENSES\\qtbase-6.4.2-winplugin.patch."),
      QString(),
      QStringLiteral("The GCC runtime libraries (libstdc++-6.dll, libgcc_s_seh-1.dll): GNU General Public"),
      QStringLiteral("License version 3 with the GCC Runtime Library Exception, version 3.1."),
      QStringLiteral("winpthreads (libwinpthread-1.dll) of the mingw-w64 project: MIT licence."),
      QStringLiteral("zlib and libpng, built into hookwright.exe: their own licences."),
      QString(),
      QStringLiteral("The licence texts and where each source is: the LICENSES folder beside the program."),
#else
      QStringLiteral("Source: your system's Qt packages (on Debian, the qt6-base source package)."),
      QString(),
      QStringLiteral("The licence texts: /usr/share/common-licenses/LGPL-3 and the copyright file of"),
      QStringLiteral("each package in /usr/share/doc/."),
#endif
  };
  return lines;
}

int OpenLicenceWindow(QWidget* owner) {
  // CustomizeWindowHint with only the title and close hints leaves the other title-bar buttons
  // out.
  QDialog window(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  window.setWindowTitle(QCoreApplication::translate("hw::LicenceWindow", "Licence"));

  auto* list = new QListWidget(&window);
  // One line at a time can be selected, and no item can be edited.
  list->setSelectionMode(QAbstractItemView::SingleSelection);
  list->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // One item per line: every CR goes, each LF ends an item, and whatever
  // follows the last LF is not a line.
  QString text = LicenceText();
  text.remove(QLatin1Char('\r'));
  QStringList lines = text.split(QLatin1Char('\n'));
  // "A\r\nB\r\n" becomes "A\nB\n" and splits into "A", "B" and an empty last element, which is
  // dropped here.
  lines.removeLast();
  // ComponentLines starts with an empty string, so exactly one blank item separates the agreement
  // from the components.
  list->addItems(lines + ComponentLines());

  auto* layout = new QVBoxLayout(&window);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(list);
  // 600 by 480 is only the starting size; FitToScreen then adjusts it to the screen.
  window.resize(600, 480);
  FitToScreen(&window);

  // Application-modal: the owner takes no input until the window is closed.
  return window.exec();
}

}  // namespace hw
