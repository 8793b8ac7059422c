/*
 * Holds the model's switch keys and version texts, an insertion-ordered language map, and access
 * by kind to the previous run's object lists. It also provides the steps between runs. RunReset
 * empties what one run builds. ProjectReset empties what belongs to a loaded project. RunCommit
 * copies a finished run's objects into the project lists. BuildCommandSets fills the upper-case
 * command sets from the built-in tables and UserGadgets.
 */
#include "core/model.h"

#include "core/commandtables.h"
#include "core/textops.h"

namespace hw {

// Listed in SwitchIndex order, so kSwitchKeys[SwUtf8] is "Utf8".
const std::array<const char*, SwitchCount> kSwitchKeys = {
    "Parend", "PB_Ignore", "Multilang", "Image_Include", "Image_Null", "Utf8", "MacMenuEvents"};

const char kProgramName[] = "Hookwright";
const char kVersionText[] = "Hookwright v1.08";
const char kRevisionText[] = "Rev. 425181";

QString AboutText() {
  return QString::fromLatin1(kVersionText) + QLatin1Char('\n') + QString::fromLatin1(kRevisionText);
}

Switches DefaultSwitches() { return {1, 1, 0, 0, 0, 1, 1}; }

// A new key is appended to keys_ once; a repeated key only changes its value and keeps its first
// place, so inserting "a", "b", "a" leaves keys() as a, b.
void LanguageMap::insert(const QString& key, const QString& value) {
  auto it = values_.find(key);
  if (it == values_.end()) {
    keys_.append(key);
    values_.insert(key, value);
  } else {
    it.value() = value;
  }
}

namespace {

// Serves both ProjectList overloads: M deduces to const Model for the const one, so the returned
// reference keeps its constness. Any kind outside 1..5, such as 0 or 7, falls to the gadget list.
template <typename M>
auto& ProjectListOf(M& m, int kind) {
  switch (kind) {
    case KindWindow: return m.ProjectWindows;
    case KindMenu: return m.ProjectMenus;
    case KindMenuItem: return m.ProjectMenuItems;
    case KindStatusBar: return m.ProjectStatusBars;
    case KindToolBar: return m.ProjectToolBars;
    default: return m.ProjectGadgets;
  }
}

}  // namespace

QStringList& Model::ProjectList(int kind) { return ProjectListOf(*this, kind); }

const QStringList& Model::ProjectList(int kind) const { return ProjectListOf(*this, kind); }

QString Model::projectFolder() const {
  // "dir/project.pbm" gives "dir/"; a name with no slash, such as the default "project.pbm", gives
  // an empty text.
  const qsizetype slash = ProjectFile.lastIndexOf(QLatin1Char('/'));
  return slash < 0 ? QString() : ProjectFile.left(slash + 1);
}

QStringList Model::gadgetNames() const {
  QStringList names;
  names.reserve(Gadgets.size());
  for (const Gadget& g : Gadgets) names.append(g.Name);
  return names;
}

void RunReset(Model& m) {
  for (QStringList* l : {&m.CommonFiles, &m.IncludeFiles, &m.FormCode, &m.FormDeclarationsCode, &m.ConstantsCode,
                         &m.ImagesCode, &m.FontsCode, &m.FormLineWindows, &m.FormVariablesCode, &m.Windows, &m.Menus,
                         &m.MenuItems, &m.StatusBars, &m.ToolBars})
    l->clear();
  m.DesignerEventCode.clear();
  m.FormDesignerLines.clear();
  m.FormLineFiles.clear();
  m.FormLineNumbers.clear();
  m.FormVariables.clear();
  m.Gadgets.clear();
  m.Images.clear();
  m.Fonts.clear();
  for (QStringList* l : {&m.CommonFileCode, &m.MainCode, &m.EventMainCode, &m.EventWindowCode,
                         &m.EventMenuCode, &m.EventGadgetCode, &m.LoadLanguageCode, &m.IncludeCode})
    l->clear();
  for (QByteArray* b : {&m.EventMenuBytes, &m.EventGadgetBytes, &m.EventWindowBytes}) b->clear();
  m.Language.clear();
  m.ReadHashes.clear();
  m.FormsRead.clear();
  m.Fingerprints.clear();
}

void ProjectReset(Model& m) {
  m.CommonFileList.clear();
  for (QStringList* l : {&m.PreviousConstants, &m.ProjectWindows, &m.ProjectMenus, &m.ProjectMenuItems,
                         &m.ProjectStatusBars, &m.ProjectToolBars, &m.ProjectGadgets, &m.CurrentConstants,
                         &m.ReplaceOldEntries, &m.ReplaceNewEntries})
    l->clear();
  m.ProjectFingerprints.clear();
  m.ProjectHasFiles = false;
  m.LoadedProjectHash = 0;
  m.Renames.clear();
  m.SuggestedRenames.clear();
  m.ProjectNamed = false;
  m.ProjectSaved = true;
}

void RunCommit(Model& m) {
  m.ProjectWindows = m.Windows;
  m.ProjectMenus = m.Menus;
  m.ProjectMenuItems = m.MenuItems;
  m.ProjectStatusBars = m.StatusBars;
  m.ProjectToolBars = m.ToolBars;
  m.ProjectGadgets = m.gadgetNames();
  m.ProjectFingerprints = m.Fingerprints;
  m.LoadedProjectHash = 0;
}

void BuildCommandSets(Model& m) {
  // Both sets are emptied first, so a name dropped from UserGadgets leaves them on the next build.
  m.ObjectCommands = NameSet();
  m.GadgetCommands = NameSet();
  // The loop stops at the first entry whose first character is zero, so each table must end with
  // such an entry.
  for (const char* const* p = kObjectCommands; **p; ++p) m.ObjectCommands.insert(UpperCase(QString::fromLatin1(*p)));
  for (const char* const* p = kGadgetCommands; **p; ++p) m.GadgetCommands.insert(UpperCase(QString::fromLatin1(*p)));
  // A user gadget counts as both an object command and a gadget command.
  for (const QString& u : m.UserGadgets) {
    m.ObjectCommands.insert(UpperCase(u));
    m.GadgetCommands.insert(UpperCase(u));
  }
}

}  // namespace hw
