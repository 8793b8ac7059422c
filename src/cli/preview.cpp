#include "cli/preview.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImageWriter>
#include <QSet>

#include "cli/cli.h"
#include "cli/generate.h"
#include "cli/usage.h"
#include "core/filesystem.h"
#include "core/model.h"
#include "core/projectpaths.h"
#include "core/settings.h"
#include "draw/formpicture.h"
#include "interpreter/formlayout.h"
#include "interpreter/formlayoutfile.h"

namespace hw {

namespace {

bool IsProjectFile(const QString& path) { return path.endsWith(QLatin1String(".pbm"), Qt::CaseInsensitive); }

// The layout of every window the argument names: a project's common files
// or one form file. The exit code when it cannot be read, else ExitReady.
int ReadLayout(const QString& input, FileSystem& fs, QTextStream& err, FormLayout* layout) {
  QString problem;
  if (!IsProjectFile(input)) {
    if (ReadFormLayoutFile(fs, QFileInfo(input).absoluteFilePath(), input, layout, &problem) == FormFileRead::Read)
      return ExitReady;
    err << problem << '\n';
    return ExitCancelled;
  }
  Model model;
  ReadUserGadgets(fs, ApplicationFolder() + QStringLiteral("UserList.INI"), false, &model.UserGadgets);
  BuildCommandSets(model);
  if (const int code = LoadCliProject(input, model, err, fs); code != ExitReady) return code;
  // As a run reads them: a file that cannot be read is reported and the
  // others are read; a file that is no PureBasic stops at once.
  const QString folder = model.projectFolder();
  bool ok = true;
  for (const QString& entry : model.CommonFileList) {
    const FormFileRead read = ReadFormLayoutFile(fs, FindCommonFile(fs, folder, entry), entry, layout, &problem);
    if (read == FormFileRead::Read) continue;
    err << problem << '\n';
    if (read == FormFileRead::Stopped) return ExitCancelled;
    ok = false;
  }
  return ok ? ExitReady : ExitCancelled;
}

void PrintLayout(const FormLayout& layout, QTextStream& out) {
  const QChar tab(QLatin1Char('\t'));
  for (const WindowLayout& w : layout.windows) {
    const QString file = NativePath(w.file);
    const LayoutRect& r = w.rect;
    out << file << tab << w.line << tab << w.name << tab << w.name << tab << "OpenWindow" << tab << r.x << tab << r.y
        << tab << r.width << tab << r.height << tab << tab << -1 << '\n';
    for (const LayoutGadget& g : w.gadgets) {
      const LayoutRect& gr = g.rect;
      const QString container = g.parent >= 0 && g.parent < w.gadgets.size() ? w.gadgets[g.parent].name : w.name;
      out << file << tab << g.line << tab << w.name << tab << g.name << tab << g.kind << tab << gr.x << tab << gr.y << tab
          << gr.width << tab << gr.height << tab << container << tab << g.tab << '\n';
    }
  }
}

void PrintNotes(const FormLayout& layout, QTextStream& out) {
  for (const LayoutNote& note : layout.notes)
    out << NativePath(note.file) << ':' << note.line << ": note: " << note.text << '\n';
}

// Whether any window shows an object of that name (letter case ignored).
bool Named(const FormLayout& layout, const QString& name) {
  const auto is = [&](const QString& n) { return !n.isEmpty() && n.compare(name, Qt::CaseInsensitive) == 0; };
  for (const WindowLayout& w : layout.windows) {
    if (is(w.name) || is(w.menuName) || is(w.toolBarName) || is(w.statusBarName)) return true;
    for (const LayoutGadget& g : w.gadgets)
      if (is(g.name)) return true;
    for (const LayoutToolButton& b : w.toolBar)
      if (is(b.name)) return true;
    for (const LayoutMenuEntry& e : w.menu)
      if (is(e.name)) return true;
  }
  return false;
}

// The picture's file name: the window's constant without "#" (or its
// variable), with anything a file name cannot hold replaced.
QString PictureName(const WindowLayout& window) {
  QString name = window.name.isEmpty() ? QFileInfo(window.file).completeBaseName() : window.name;
  for (QChar& c : name)
    if (!c.isLetterOrNumber() && c != QLatin1Char('_') && c != QLatin1Char('-')) c = QLatin1Char('_');
  return name + QStringLiteral(".png");
}

QByteArray Png(const QImage& image) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, "png");
  // Flat areas of few colours: the fastest compression packs them nearly
  // as well as the best, in a fraction of the time.
  writer.setQuality(80);  // zlib level 1
  return writer.write(image) ? bytes : QByteArray();
}

int WritePictures(const FormLayout& layout, const PreviewRequest& request, QTextStream& out, QTextStream& err,
                  FileSystem& fs) {
  const QString folder = QDir(request.outDir.isEmpty() ? QDir::currentPath() : request.outDir).absolutePath();
  if (!fs.IsDir(folder)) {
    err << "hookwright-cli: --out " << request.outDir << ": no such folder\n";
    return ExitUsage;
  }
  PictureOptions options;
  options.scale = request.scale;
  for (const QString& name : request.marks) options.marks.append(PictureMark{name, PictureMark::Outline, {}, {}});
  QSet<QString> written;
  for (const WindowLayout& window : layout.windows) {
    const QString path = QDir(folder).filePath(PictureName(window));
    if (written.contains(path.toLower()))
      err << "hookwright-cli: warning: " << NativePath(path) << " is written again, for the window of "
          << NativePath(window.file) << " line " << window.line << '\n';
    written.insert(path.toLower());
    // One picture at a time: drawn, written, dropped.
    const QByteArray png = Png(DrawWindow(window, options).image);
    QString reason;
    if (png.isEmpty() || !fs.WriteFile(path, png, &reason)) {
      err << "hookwright-cli: cannot write " << NativePath(path) << ": "
          << (reason.isEmpty() ? QStringLiteral("the picture cannot be encoded") : reason) << '\n';
      return ExitUsage;
    }
    out << NativePath(path) << '\n';
    out.flush();
  }
  return ExitReady;
}

}  // namespace

int RunPreview(const PreviewRequest& request, QTextStream& out, QTextStream& err, FileSystem& fs) {
  FormLayout layout;
  if (const int code = ReadLayout(request.input, fs, err, &layout); code != ExitReady) return code;
  if (request.layout) {
    PrintLayout(layout, out);
    PrintNotes(layout, err);  // the lines on standard output stay one object each
    return ExitReady;
  }
  for (const QString& name : request.marks)
    if (!Named(layout, name))
      return UsageError(err, QStringLiteral("--mark \"%1\": no window, gadget, toolbar button or menu item of that name")
                                 .arg(name));
  if (layout.windows.isEmpty())
    err << "hookwright-cli: warning: no window found in " << NativePath(request.input) << '\n';
  const int code = WritePictures(layout, request, out, err, fs);
  if (code == ExitReady) PrintNotes(layout, out);
  return code;
}

void ChooseDrawingPlatform() {
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
  if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
      qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
}

}  // namespace hw
