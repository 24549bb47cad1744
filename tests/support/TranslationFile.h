#pragma once
// The messages of the translation file as the tests read it: context, Japanese source and English,
// CR restored where lupdate wrote it as <byte value="xd"/>, and the state of the translation
// ("unfinished", "vanished", "obsolete", or empty when it is in use).

#include <QFile>
#include <QString>
#include <QXmlStreamReader>

#include <vector>

namespace varnok::testing {

struct TranslationMessage {
    QString context;
    QString source;
    QString comment; // tells two messages with one source apart (the third argument of translate)
    QString translation;
    QString type;
};

inline std::vector<TranslationMessage> ReadTranslations(const QString& path) {
    std::vector<TranslationMessage> messages;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return messages;
    QXmlStreamReader xml(&file);
    QString context;
    QString* text = nullptr;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const auto name = xml.name();
            if (name == QLatin1String("name")) {
                context = xml.readElementText();
            } else if (name == QLatin1String("message")) {
                messages.push_back({context, {}, {}, {}, {}});
            } else if (name == QLatin1String("source") && !messages.empty()) {
                text = &messages.back().source;
            } else if (name == QLatin1String("comment") && !messages.empty()) {
                text = &messages.back().comment;
            } else if (name == QLatin1String("translation") && !messages.empty()) {
                text = &messages.back().translation;
                messages.back().type = xml.attributes().value(QLatin1String("type")).toString();
            } else if (name == QLatin1String("byte") && text) {
                *text += QChar(xml.attributes().value(QLatin1String("value")).mid(1).toUInt(nullptr, 16));
            }
        } else if (xml.isCharacters() && text) {
            *text += xml.text();
        } else if (xml.isEndElement() &&
                   (xml.name() == QLatin1String("source") || xml.name() == QLatin1String("comment") ||
                    xml.name() == QLatin1String("translation"))) {
            text = nullptr;
        }
    }
    return messages;
}

} // namespace varnok::testing
