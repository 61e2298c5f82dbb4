#pragma once

#include <QString>

namespace shell {

/// The firm's values for this build, chosen by the brand key.
struct BrandProfile {
    int eventDirectorID = 0; ///< The firm's user group at the backend.
    QString logoDir;         ///< The brand's art folder, ending in "/".
    QString loginLogoVar;    ///< The sign-in panel's full-screen image.
    QString titleTextVar;    ///< The title over the event list.
    QString websiteTextVar;  ///< The web-site button's label; its leading blanks indent it.
    QString websiteURLVar;

    /// The profile of `appCompany`, one of "ondrel", "KRC", "vesper" and "Q9"; an empty one for
    /// any other key. `website` replaces the brand's own site when it is not empty.
    static BrandProfile of(const QString& appCompany, const QString& website = {});
};

} // namespace shell
