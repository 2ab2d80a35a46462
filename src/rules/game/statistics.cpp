#include "rules/game/statistics.h"

namespace Game::Data::Common {

void Session::Describe(Fields<Session>& fields) {
  fields.Param("start_time", &Session::_startTime)
      .Param("update_time", &Session::_updateTime)
      .Param("num", &Session::_num)
      .Param("num_day", &Session::_numDay)
      .Param("days", &Session::_days)
      .Param("refresh", &Session::_refresh)
      .Param("install_source_type", &Session::_installSourceType)
      .Param("install_source_id", &Session::_installSourceId)
      .Param("current_source_type", &Session::_currentSourceType)
      .Param("current_source_id", &Session::_currentSourceId)
      .Param("install_utm_source", &Session::_installUtmSource)
      .Param("install_utm_medium", &Session::_installUtmMedium)
      .Param("install_utm_content", &Session::_installUtmContent)
      .Param("install_utm_campaign", &Session::_installUtmCampaign)
      .Param("current_utm_source", &Session::_currentUtmSource)
      .Param("current_utm_medium", &Session::_currentUtmMedium)
      .Param("current_utm_content", &Session::_currentUtmContent)
      .Param("current_utm_campaign", &Session::_currentUtmCampaign);
}

void Payments::Describe(Fields<Payments>& fields) {
  fields.Param("total", &Payments::_total)
      .Param("min", &Payments::_min)
      .Param("max", &Payments::_max)
      .Param("count", &Payments::_count)
      .Param("count_day", &Payments::_countDay)
      .Param("count_session", &Payments::_countSession)
      .Param("last_payment", &Payments::_lastPayment);
}

}  // namespace Game::Data::Common
