// The operating system's credential store itself, where a Secret Service can be started for
// the test: a keyring daemon on a session bus of its own (dbus-run-session), in a throw-away
// home, so that no keyring of the user is touched. The checks run in a program of their own
// (korvath_keychain_check) that ends before the private bus does. Where no Secret Service can
// be started the test is skipped.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {
// The script's exit code when the keyring daemon does not come up on the bus.
constexpr int kNoSecretService = 77;
}  // namespace

TEST(KeychainCredentialStore, KeepsTheCookieInARealSecretService) {
    for (const char* tool : {"dbus-run-session", "dbus-send", "gnome-keyring-daemon"})
        if (QStandardPaths::findExecutable(tool).isEmpty())
            GTEST_SKIP() << "No Secret Service can be started for this test: " << tool
                         << " is not installed. The credential store is covered here by its fake only.";

    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const QString runtime = home.filePath("run");
    ASSERT_TRUE(QDir().mkpath(runtime));
    QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("HOME", home.path());
    env.insert("XDG_DATA_HOME", home.filePath("data"));
    env.insert("XDG_CONFIG_HOME", home.filePath("config"));
    env.insert("XDG_RUNTIME_DIR", runtime);
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.remove("DBUS_SESSION_BUS_ADDRESS");
    env.remove("DISPLAY");
    env.insert("KEYCHAIN_CHECK", QStringLiteral(KORVATH_KEYCHAIN_CHECK));
    // the unlock word of the throw-away keyring
    env.insert("KEYRING_UNLOCK", QString::number(QRandomGenerator::global()->generate64(), 36));

    const QString script = QStringLiteral(
        "printf %s \"$KEYRING_UNLOCK\" | gnome-keyring-daemon --foreground --unlock --components=secrets "
        ">/dev/null 2>&1 &\n"
        "k=$!\n"
        "i=0\n"
        "until dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus "
        "org.freedesktop.DBus.NameHasOwner string:org.freedesktop.secrets 2>/dev/null | grep -q true; do\n"
        "  i=$((i+1)); if [ $i -gt 100 ]; then kill $k 2>/dev/null; exit %1; fi; sleep 0.1\n"
        "done\n"
        "timeout 60 \"$KEYCHAIN_CHECK\" 2>&1\n"
        "rc=$?\n"
        "kill $k 2>/dev/null; wait $k 2>/dev/null\n"
        "exit $rc\n")
                               .arg(kNoSecretService);
    QProcess session;
    session.setProcessEnvironment(env);
    session.setProcessChannelMode(QProcess::MergedChannels);
    session.start("dbus-run-session", {"--", "sh", "-c", script});
    ASSERT_TRUE(session.waitForStarted(5000));
    if (!session.waitForFinished(90000)) {
        session.kill();
        session.waitForFinished(5000);
        FAIL() << "the check did not end in time:\n" << session.readAll().toStdString();
    }
    const std::string output = session.readAll().toStdString();
    if (session.exitStatus() == QProcess::NormalExit && session.exitCode() == kNoSecretService)
        GTEST_SKIP() << "No Secret Service could be started for this test (the keyring daemon did not come up "
                        "on its session bus). The credential store is covered here by its fake only.";
    EXPECT_EQ(session.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(session.exitCode(), 0) << output;
    // the checks ran, all of them passing
    EXPECT_NE(output.find("[ RUN      ] RealSecretService."), std::string::npos) << output;
    EXPECT_NE(output.find("[  PASSED  ]"), std::string::npos) << output;
    EXPECT_EQ(output.find("[  FAILED  ]"), std::string::npos) << output;
}
