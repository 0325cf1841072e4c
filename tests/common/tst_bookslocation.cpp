#include "common/BooksLocation.h"
#include "common/SystemInfo.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace zedur;

class BooksLocationTest : public QObject
{
    Q_OBJECT
private slots:
    void serverAddresses_data()
    {
        QTest::addColumn<QString>("location");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("host");
        QTest::addColumn<int>("port");
        QTest::addColumn<QString>("database");
        QTest::newRow("full") << "postgresql://clerk@dbhost:5433/zedur" << true << "clerk"
                              << "dbhost" << 5433 << "zedur";
        QTest::newRow("no port") << "postgresql://clerk@dbhost/zedur" << true << "clerk"
                                 << "dbhost" << -1 << "zedur";
        QTest::newRow("no user, short scheme") << "postgres://dbhost/zedur" << true << ""
                                               << "dbhost" << -1 << "zedur";
        QTest::newRow("socket folder") << "postgresql://zedur@/books?host=/tmp/pg&port=5544" << true << "zedur"
                                       << "/tmp/pg" << 5544 << "books";
        QTest::newRow("encoded user") << "postgresql://%EA%B9%80@h/db" << true << "김"
                                      << "h" << -1 << "db";
        QTest::newRow("no database") << "postgresql://clerk@dbhost/" << false << ""
                                     << "" << -1 << "";
        QTest::newRow("password in the address") << "postgresql://clerk:secret@dbhost/zedur" << false << ""
                                                 << "" << -1 << "";
        QTest::newRow("unknown parameter") << "postgresql://h/db?sslmode=disable" << false << ""
                                           << "" << -1 << "";
        QTest::newRow("port out of range") << "postgresql://h:70000/db" << false << ""
                                           << "" << -1 << "";
        QTest::newRow("a file") << "/home/clerk/ZedUr_DB.mdb" << false << ""
                                << "" << -1 << "";
    }
    void serverAddresses()
    {
        QFETCH(QString, location);
        QFETCH(bool, valid);
        const std::optional<ServerAddress> address = parseServerLocation(location);
        QCOMPARE(address.has_value(), valid);
        if (!valid)
            return;
        QFETCH(QString, user);
        QFETCH(QString, host);
        QFETCH(int, port);
        QFETCH(QString, database);
        QCOMPARE(address->user, user);
        QCOMPARE(address->host, host);
        QCOMPARE(address->port, port);
        QCOMPARE(address->database, database);
        // Written out again, it names the same database.
        const std::optional<ServerAddress> again = parseServerLocation(address->location());
        QVERIFY(again);
        QCOMPARE(again->location(), address->location());
        QCOMPARE(again->host, host);
    }

    void settingsFile_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("location");
        QTest::addColumn<bool>("error");
        QTest::newRow("server") << QByteArray("[Books]\ndriver=postgresql\nhost=dbhost\nport=5433\ndatabase=zedur\n"
                                              "user=clerk\n")
                                << "postgresql://clerk@dbhost:5433/zedur" << false;
        QTest::newRow("password is not taken")
            << QByteArray("[Books]\ndriver=QPSQL\nhost=h\ndatabase=d\npassword=x\n") << "postgresql://h/d" << false;
        QTest::newRow("the file") << QByteArray("[Books]\ndriver=sqlite\n") << "" << false;
        QTest::newRow("nothing said") << QByteArray("") << "" << false;
        QTest::newRow("no database") << QByteArray("[Books]\ndriver=postgresql\nhost=h\n") << "" << true;
        QTest::newRow("unknown driver") << QByteArray("[Books]\ndriver=oracle\n") << "" << true;
    }
    void settingsFile()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, location);
        QFETCH(bool, error);
        QTemporaryDir dir;
        setAppDirForTesting(dir.path());
        QFile f(dir.path() + u'/' + settingsFileName());
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(content);
        f.close();
        const SettingsLocation read = locationFromSettings(f.fileName());
        QCOMPARE(read.location, location);
        QCOMPARE(!read.error.isEmpty(), error);
        // The program takes the books from there, or from its own folder when it says nothing;
        // an error fails to open with the error in the address.
        if (error)
            QVERIFY(databasePath().contains(read.error));
        else
            QCOMPARE(databasePath(),
                     location.isEmpty() ? dir.path() + QStringLiteral("/Access_Db/ZedUr_DB.mdb") : location);
        // The command line goes before the settings.
        setDatabaseLocation(QStringLiteral("/elsewhere/books.mdb"));
        QCOMPARE(databasePath(), QStringLiteral("/elsewhere/books.mdb"));
        setDatabaseLocation(QString());
        setAppDirForTesting(QString());
    }
};

QTEST_GUILESS_MAIN(BooksLocationTest)
#include "tst_bookslocation.moc"
