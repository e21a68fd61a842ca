#pragma once

#include <string>

namespace shell {

/// Every place on the web that the game knows of.
struct Addresses {
    std::string site;  ///< The terms and the privacy policy lie under it.
    std::string makerPage;
    std::string androidStorePage;
    std::string otherStorePage;
    std::string dateFile;  ///< Says when the next chapter comes out.
};

}  // namespace shell
