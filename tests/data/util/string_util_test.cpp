/*
 * Checks how times and large numbers become short display text, with inputs set against expected
 * strings. Short times take their unit letters from the localization, so that test first registers
 * a locale service and imports the texts; the other two need no such step.
 */
#include "data/util/string_util.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>

#include "data/config/locale_service.h"
#include "engine/locale/localization.h"
#include "framework/services/service_locator.h"

namespace Game::Core::Util::StringUtil {
namespace {

TEST(ShortTimesTest, ShowTheLargestUnitAndTheOneAfterIt) {
  using namespace Service::Locale;
  ServiceLocator::Instance().RegisterService<ILocaleService>(std::make_unique<LocaleService>());
  Engine::Localization::Current().Import(
      "Key,English\ntime.short.days,d\ntime.short.hours,h\ntime.short.minutes,m\n"
      "time.short.seconds,s\n");

  // 86'460 is a day and a minute. The unit after days is hours, which are zero here, so the minute
  // is dropped.
  for (const auto& [time, text] : {std::pair{0, "0s"},
                                   {59, "59s"},
                                   {125, "2m 5s"},
                                   {3600, "1h"},
                                   {3725, "1h 2m"},
                                   {86'460, "1d"},
                                   {90'061, "1d 1h"}}) {
    EXPECT_EQ(GetTimeShort(time), text);
  }
}

TEST(DigitalTimesTest, ShowTwoFieldsUnlessPrecise) {
  EXPECT_EQ(GetTimeDigitalWatch(125, false, false), "02:05");
  EXPECT_EQ(GetTimeDigitalWatch(125, true, false), "00:02:05");
  EXPECT_EQ(GetTimeDigitalWatch(3725, false, false), "01:02");
  EXPECT_EQ(GetTimeDigitalWatch(90'061, true, false), "01:01:01");
  // The last flag counts days into the hours: 90'061 seconds are a day and 01:01:01, hence 25
  // instead of 1.
  EXPECT_EQ(GetTimeDigitalWatch(90'061, true, true), "25:01:01");
}

TEST(CroppedValuesTest, RoundToEvenAndTakeASuffix) {
  // 2.5 goes to 2 and 3.5 to 4. From 100'000 the millions are used with one decimal, so 0.25
  // becomes 0.2.
  for (const auto& [value, text] : {std::pair{-0.2F, "0"},
                                    {999.5F, "1000"},
                                    {2500, "2K"},
                                    {3500, "4K"},
                                    {100'000, "0.1M"},
                                    {250'000, "0.2M"},
                                    {999'999, "1M"},
                                    {5e6F, "5M"},
                                    {7.4e9F, "7B"}}) {
    EXPECT_EQ(CropValue(value), text);
  }
}

}  // namespace
}  // namespace Game::Core::Util::StringUtil
