#pragma once

#include <QUrl>
#include <optional>
#include <string_view>

namespace engine {

/// `text` as an http or https address. Qt would also follow others, to local files and programs.
inline std::optional<QUrl> ParseWebAddress(std::string_view text) {
    const QUrl url(QString::fromUtf8(text.data(), std::ssize(text)));
    const bool onTheWeb = url.scheme() == u"https" || url.scheme() == u"http";
    return url.isValid() && onTheWeb && !url.host().isEmpty() ? std::optional(url) : std::nullopt;
}

}  // namespace engine
