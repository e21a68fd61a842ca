/*
 * Fetches the release date once at the start, then rewrites the countdown on each update. `ready`
 * joins the two: until the routine has a parsed date, `Update` leaves the texts alone, and after a
 * failed download or parse it stays that way.
 */
#include "shell/app/date_conversion.h"

#include "engine/core/dates.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/web/download.h"
#include "engine/web/xml_record.h"

namespace shell {

void DateConversion::Start() {
    title.SetText("The next chapter will be available in:");
    StartRoutine(DownloadTxt());
}

engine::Routine DateConversion::DownloadTxt() {
    const engine::Download download(dateFileAddress);
    while (!download.IsDone()) {
        co_await engine::NextFrame();
    }
    engine::Log("Finished downloading date xml");
    if (!download.Error().empty()) {
        engine::LogWarning("The next chapter's date could not be fetched: " + download.Error());
        co_return;
    }
    const auto date = engine::ReadXmlRecord(download.Body(), "ChapterDate", "date", ChapterDate().date);
    const auto release = date ? engine::ParseUniversalDate(*date) : std::nullopt;
    if (!release) {
        engine::LogWarning("The next chapter's date could not be read.");
        co_return;
    }
    // The date must be in place before `ready` lets `Update` read it.
    DataCap = *release;
    ready = true;
}

void DateConversion::Update() {
    if (!ready) {
        return;
    }
    const auto span = DataCap - world().clock().Now();
    // This case must return first, since `hh_mm_ss` would show a negative span by its size alone,
    // as if time were left.
    if (span < decltype(span)::zero()) {
        timer.SetText("The next chapter will be out soon, make sure your application is updated.");
        title.SetText("");
        return;
    }
    // Hours are not split into days and nothing is padded: 1 day, 2 hours, 3 minutes and 4 seconds
    // shows as 26:3:4.
    const std::chrono::hh_mm_ss left(span);
    timer.SetText(" " + std::to_string(left.hours().count()) + ":" + std::to_string(left.minutes().count()) +
                  ":" + std::to_string(left.seconds().count()));
}

}  // namespace shell
