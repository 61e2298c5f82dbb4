/*
 * Builds HTML pages, one-button forms and redirects as plain strings. Text is escaped where it
 * enters the markup, except the `html` argument of pageOf(), which goes in as it is, so that
 * markup such as a buttonForm() can be passed there.
 */
#include "standins/page.h"

#include <QStringList>
#include <QUrl>

namespace demo {

QString pageOf(const QString& title, const QStringList& paragraphs, const QString& html)
{
    QString body;
    for (const QString& paragraph : paragraphs)
        body += "<p>" + paragraph.toHtmlEscaped() + "</p>\n";
    return "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\">"
           "<meta name=\"viewport\" content=\"width=device-width\"><title>" +
           title.toHtmlEscaped() + "</title></head>\n<body><h1>" + title.toHtmlEscaped() +
           "</h1>\n" + body + html + "</body></html>\n";
}

QString buttonForm(const QString& action, const HiddenFields& fields, const QString& label)
{
    QString form = "<form method=\"post\" action=\"" + action.toHtmlEscaped() + "\">";
    for (const auto& [name, value] : fields)
        form += "<input type=\"hidden\" name=\"" + name.toHtmlEscaped() + "\" value=\"" +
                value.toHtmlEscaped() + "\">";
    return form + "<button type=\"submit\">" + label.toHtmlEscaped() + "</button></form>\n";
}

QByteArray formEncoded(const HiddenFields& fields)
{
    QByteArrayList items;
    for (const auto& [name, value] : fields)
        items << QUrl::toPercentEncoding(name) + '=' + QUrl::toPercentEncoding(value);
    return items.join('&');
}

Reply sendBack(const QString& address, char separator, const HiddenFields& fields)
{
    const QByteArray encoded = formEncoded(fields);
    return redirectTo(address.toUtf8() + (encoded.isEmpty() ? "" : separator + encoded));
}

} // namespace demo
