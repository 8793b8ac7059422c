// Starting the desktop application: without a display it says so in one
// line and points to the command line instead of ending in Qt's platform
// plugin abort.

#include <QProcess>
#include <QProcessEnvironment>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include "ui/displaycheck.h"

namespace {

// Sets or clears environment variables for one scope.
class ScopedEnv {
 public:
  // Before changing each variable, it records the variable's current value and whether it was set
  // at all; a null value unsets the variable instead of setting it.
  ScopedEnv(std::initializer_list<std::pair<const char*, const char*>> values) {
    for (const auto& [name, value] : values) {
      saved_.append({name, qgetenv(name), qEnvironmentVariableIsSet(name)});
      if (value) qputenv(name, value);
      else qunsetenv(name);
    }
  }
  // Restores each variable as recorded, unsetting those that were not set before the scope began.
  ~ScopedEnv() {
    for (const Saved& s : saved_) {
      if (s.wasSet) qputenv(s.name, s.value);
      else qunsetenv(s.name);
    }
  }

 private:
  struct Saved {
    // Only the pointer is kept, so the name must outlive the ScopedEnv; the string literals passed
    // here do.
    const char* name;
    QByteArray value;
    // Needed because qgetenv gives an empty value both for an unset variable and for one set to an
    // empty string.
    bool wasSet;
  };
  QList<Saved> saved_;
};

}  // namespace

// Where the program looks for a display at all.
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
#define SkipWithoutX11OrWayland()
#else
#define SkipWithoutX11OrWayland() QSKIP("the display check is for X11 and Wayland; this system always has its own")
#endif

class StartupTest : public QObject {
  Q_OBJECT
 private slots:
  // With no display variable and no platform, the application must find no display.
  // XDG_CONFIG_HOME points at a fresh temporary folder so that the final check proves nothing was
  // written there before the exit.
  void withoutDisplayPrintsOneLineAndExitsTwo() {
    SkipWithoutX11OrWayland();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) env.remove(QString::fromLatin1(name));
    QTemporaryDir config;
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
    QProcess app;
    app.setProcessEnvironment(env);
    app.start(QStringLiteral(HW_APP_PATH), {});
    QVERIFY(app.waitForFinished(30000));
    QCOMPARE(app.exitStatus(), QProcess::NormalExit);
    QCOMPARE(app.exitCode(), 2);
    QCOMPARE(app.readAllStandardOutput(), QByteArray());
    const QByteArray err = app.readAllStandardError();
    // Exactly one line feed, together with the endsWith check, means stderr holds exactly one
    // complete line.
    QCOMPARE(err.count('\n'), 1);
    QVERIFY2(err.endsWith('\n'), err.constData());
    QVERIFY2(err.startsWith("hookwright: no display found"), err.constData());
    QVERIFY2(err.contains("hookwright-cli"), err.constData());
    QCOMPARE(QDir(config.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
  }

  void displayChoices_data() {
    QTest::addColumn<QByteArray>("display");
    QTest::addColumn<QByteArray>("wayland");
    QTest::addColumn<QByteArray>("platform");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("missing");
    const QStringList none;
    // Only the rows without a display, a Wayland socket, QT_QPA_PLATFORM or a -platform argument
    // expect a message; a project argument alone does not supply a display.
    QTest::newRow("nothing") << QByteArray() << QByteArray() << QByteArray() << none << true;
    QTest::newRow("nothing, a project") << QByteArray() << QByteArray() << QByteArray()
                                        << QStringList{QStringLiteral("p.pbm")} << true;
    QTest::newRow("X11") << QByteArray(":0") << QByteArray() << QByteArray() << none << false;
    QTest::newRow("Wayland") << QByteArray() << QByteArray("wayland-0") << QByteArray() << none << false;
    QTest::newRow("QT_QPA_PLATFORM") << QByteArray() << QByteArray() << QByteArray("offscreen") << none << false;
    QTest::newRow("-platform") << QByteArray() << QByteArray() << QByteArray()
                               << QStringList{QStringLiteral("-platform"), QStringLiteral("offscreen")} << false;
  }

  void displayChoices() {
    QFETCH(QByteArray, display);
    QFETCH(QByteArray, wayland);
    QFETCH(QByteArray, platform);
    QFETCH(QStringList, arguments);
    QFETCH(bool, missing);
    SkipWithoutX11OrWayland();
    // An empty column means "unset", because ScopedEnv unsets a variable for nullptr.
    auto value = [](const QByteArray& v) { return v.isEmpty() ? nullptr : v.constData(); };
    const ScopedEnv env{{"DISPLAY", value(display)}, {"WAYLAND_DISPLAY", value(wayland)},
                        {"QT_QPA_PLATFORM", value(platform)}};
    const QString message = hw::MissingDisplayMessage(arguments);
    // A non-empty message is the same as "no display found".
    QCOMPARE(!message.isEmpty(), missing);
    QVERIFY(!message.contains(QLatin1Char('\n')));
  }
};

QTEST_MAIN(StartupTest)
#include "startup_test.moc"
