#pragma once

#include "data/model/static_object.h"

namespace Game::Data::Common {

/// Figures about each player's sessions and where they came from. Only the game data's rules read
/// and write them.
class Session : public Generated<Session, StaticObject> {
 public:
  static constexpr std::string_view CLASS_ID = "session";
  static void Describe(Fields<Session>& fields);
  using Generated::Generated;

  const ParamInt& StartTime() const { return _startTime; }
  const ParamInt& UpdateTime() const { return _updateTime; }
  const ParamInt& Num() const { return _num; }
  const ParamInt& NumDay() const { return _numDay; }
  const ParamInt& Days() const { return _days; }
  const ParamInt& Refresh() const { return _refresh; }
  const ParamString& InstallSourceType() const { return _installSourceType; }
  const ParamString& InstallSourceId() const { return _installSourceId; }
  const ParamString& CurrentSourceType() const { return _currentSourceType; }
  const ParamString& CurrentSourceId() const { return _currentSourceId; }
  const ParamString& InstallUtmSource() const { return _installUtmSource; }
  const ParamString& InstallUtmMedium() const { return _installUtmMedium; }
  const ParamString& InstallUtmContent() const { return _installUtmContent; }
  const ParamString& InstallUtmCampaign() const { return _installUtmCampaign; }
  const ParamString& CurrentUtmSource() const { return _currentUtmSource; }
  const ParamString& CurrentUtmMedium() const { return _currentUtmMedium; }
  const ParamString& CurrentUtmContent() const { return _currentUtmContent; }
  const ParamString& CurrentUtmCampaign() const { return _currentUtmCampaign; }

 private:
  ParamInt _startTime;
  ParamInt _updateTime;
  ParamInt _num;
  ParamInt _numDay;
  ParamInt _days;
  ParamInt _refresh;
  ParamString _installSourceType;
  ParamString _installSourceId;
  ParamString _currentSourceType;
  ParamString _currentSourceId;
  ParamString _installUtmSource;
  ParamString _installUtmMedium;
  ParamString _installUtmContent;
  ParamString _installUtmCampaign;
  ParamString _currentUtmSource;
  ParamString _currentUtmMedium;
  ParamString _currentUtmContent;
  ParamString _currentUtmCampaign;
};

/// Figures about each player's payments. Only the game data's rules read and write them.
class Payments : public Generated<Payments, StaticObject> {
 public:
  static constexpr std::string_view CLASS_ID = "payments";
  static void Describe(Fields<Payments>& fields);
  using Generated::Generated;

  const ParamInt& Total() const { return _total; }
  const ParamInt& Min() const { return _min; }
  const ParamInt& Max() const { return _max; }
  const ParamInt& Count() const { return _count; }
  const ParamInt& CountDay() const { return _countDay; }
  const ParamInt& CountSession() const { return _countSession; }
  const ParamInt& LastPayment() const { return _lastPayment; }

 private:
  ParamInt _total;
  ParamInt _min;
  ParamInt _max;
  ParamInt _count;
  ParamInt _countDay;
  ParamInt _countSession;
  ParamInt _lastPayment;
};

}  // namespace Game::Data::Common
