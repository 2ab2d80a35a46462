#pragma once

#include <string>

/// Short texts for durations, given in seconds from 0 up, and for large numbers.
namespace Game::Core::Util::StringUtil {

/// The largest unit and the one after it, such as "1d 3h", in the words of the locale service.
std::string GetTimeShort(int time);

/// "hh:mm" from an hour on and "mm:ss" below, or "hh:mm:ss" when `precise`. Whole days are dropped
/// unless `daysAsHours`.
std::string GetTimeDigitalWatch(int time, bool precise, bool daysAsHours);

/// A number rounded to a few digits, such as "25K", "0.3M" or "7B". Ties go to the even neighbour.
std::string CropValue(float value);

}  // namespace Game::Core::Util::StringUtil
