// SPDX-License-Identifier: MIT
#include "testsupport.h"
#include "webaddress.h"

#include <Corvel/ProxyNetworkAccessManager>
#include <Corvel/ProxyUserSettings>

#include <QNetworkProxy>
#include <QNetworkReply>

using Corvel::ProxyNetworkAccessManager;
using Corvel::ProxyUserSettings;

using Mode = ProxyUserSettings::Mode;

class TestProxyNetworkAccessManager : public WarningFreeTest
{
    Q_OBJECT

private Q_SLOTS:
    void proxies()
    {
        qputenv("http_proxy", "http://10.0.0.9:3128");
        const auto back = qScopeGuard([] { qunsetenv("http_proxy"); });
        const std::pair<Mode, QNetworkProxy> rows[] = {
            {Mode::None, {QNetworkProxy::NoProxy, {}, 0, {}, {}}},
            {Mode::Http, {QNetworkProxy::HttpProxy, u"10.0.0.1"_s, 8080, u"me"_s, u"secret"_s}},
            {Mode::Socks5, {QNetworkProxy::Socks5Proxy, u"10.0.0.1"_s, 8080, u"me"_s, u"secret"_s}},
#ifndef Q_OS_WIN // where the registry holds them
            {Mode::System, {QNetworkProxy::HttpProxy, u"10.0.0.9"_s, 3128, u"me"_s, u"secret"_s}},
            {Mode::System, {QNetworkProxy::HttpProxy, u"10.0.0.9"_s, 3128, u"its"_s, u"own"_s}},
#endif
        };
        for (const auto& [mode, expected] : rows) {
            if (expected.user() == u"its")
                qputenv("http_proxy", "http://its:own@10.0.0.9:3128");
            ProxyNetworkAccessManager manager;
            QCOMPARE(manager.proxy().type(), QNetworkProxy::NoProxy);
            manager.Init({mode, u"10.0.0.1"_s, 8080, u"me"_s, u"secret"_s});
            const QNetworkProxyQuery query(QUrl(u"http://server.example/"_s));
            const QNetworkProxy chosen = manager.proxyFactory()
                                             ? manager.proxyFactory()->queryProxy(query).first()
                                             : manager.proxy();
            QCOMPARE(chosen.type(), expected.type());
            QCOMPARE(chosen.hostName() + u':' + QString::number(chosen.port()),
                     expected.hostName() + u':' + QString::number(expected.port()));
            QCOMPARE(chosen.user() + u':' + chosen.password(),
                     expected.user() + u':' + expected.password());
        }
    }

    void excludedHosts()
    {
        const std::tuple<QString, QStringList, QStringList> rows[] = {
            {u"Files.example"_s, {u"files.EXAMPLE"_s, u"files.example."_s}, {u"a.files.example"_s}},
            {u"*.example"_s, {u"a.b.example"_s}, {u"example"_s, u"anexample"_s}},
            {u".bücher.example"_s, {u"a.xn--bcher-kva.example"_s}, {u"bücher.example"_s}},
            {u"10.0.0.0/8"_s, {u"10.9.8.7"_s}, {u"11.0.0.1"_s, u"ten"_s, u"::1"_s}},
            {u"fe80::/10"_s, {u"fe80::1"_s}, {u"fd00::1"_s, u"10.0.0.1"_s}},
            {u"<local>"_s, {u"nas"_s}, {u"nas.example"_s, u"10.0.0.1"_s, {}}},
        };
        for (const auto& [entry, direct, proxied] : rows) {
            QVERIFY2(ProxyUserSettings::isHostEntry(entry), qPrintable(entry));
            ProxyNetworkAccessManager manager;
            manager.Init({.mode = Mode::Http,
                          .host = u"10.0.0.1"_s,
                          .port = 8080,
                          .excludedHosts = {u"other"_s, entry}});
            for (const QString& host : direct + proxied) {
                const QNetworkProxyQuery query(host, 80);
                QVERIFY2((manager.proxyFactory()->queryProxy(query).first().type() ==
                          QNetworkProxy::NoProxy) == direct.contains(host),
                         qPrintable(entry + u' ' + host));
            }
        }
        for (const auto& wrong : {u"http://a.example"_s, u"a.example:80"_s, u"a b"_s, u"*"_s,
                                  u"10.0.0.0/33"_s, u"a*.example"_s, u""_s})
            QVERIFY2(!ProxyUserSettings::isHostEntry(wrong), qPrintable(wrong));
    }

    void redirectRule()
    {
        const QUrl http(u"http://a.example/"_s);
        const QUrl https(u"https://b.example/"_s);
        QVERIFY(Corvel::mayRedirect(http, https));
        QVERIFY(Corvel::mayRedirect(https, https));
        QVERIFY(!Corvel::mayRedirect(https, http));
        for (const QString& to : {u"file:///etc/passwd"_s, u"data:text/plain,x"_s, u"http:///x"_s})
            QVERIFY(!Corvel::mayRedirect(http, QUrl(to)));
    }

    void localFilesAreNotRead()
    {
        ProxyNetworkAccessManager manager;
        const QUrl program = QUrl::fromLocalFile(QCoreApplication::applicationFilePath());
        QNetworkReply* reply = manager.get(QNetworkRequest(program));
        QTRY_VERIFY(reply->isFinished());
        QCOMPARE(reply->errorString(), u"This is not the address of a server."_s);
        QCOMPARE(reply->readAll(), "");
    }
};

QTEST_GUILESS_MAIN(TestProxyNetworkAccessManager)
#include "tst_proxynetworkaccessmanager.moc"
