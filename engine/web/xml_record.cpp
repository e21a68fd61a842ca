/*
 * Takes one field's text out of a small XML record in a single forward pass, and answers only once
 * the whole input has been read without error.
 */
#include "engine/web/xml_record.h"

#include <QXmlStreamReader>

namespace engine {

std::optional<std::string> ReadXmlRecord(std::string_view xml, std::string_view root, std::string_view field,
                                         std::string_view fallback) {
    QXmlStreamReader reader(QByteArray(xml.data(), std::ssize(xml)));
    const auto isAt = [&reader](std::string_view name) {
        return reader.name().toString().toStdString() == name;
    };
    if (!reader.readNextStartElement() || !isAt(root)) {
        return std::nullopt;
    }

    std::optional<std::string> text;
    while (reader.readNextStartElement()) {
        // The first match wins. A repeated field is skipped like an unknown one, and a field that
        // is present but empty still counts, so it does not bring in the fallback.
        if (!text && isAt(field)) {
            text = reader.readElementText().toStdString();
        } else {
            reader.skipCurrentElement();
        }
    }
    // What follows the record must be well-formed too.
    while (!reader.atEnd()) {
        reader.readNext();
    }
    if (reader.hasError()) {
        return std::nullopt;
    }
    return text.value_or(std::string(fallback));
}

}  // namespace engine
