/*
 * The links of the chain: an event is handed by value from step to step, each call nested in the
 * one before. A stoppable step breaks that path by queueing events until it runs again.
 */
#include "services/analytics/steps/processor_step.h"

#include <utility>

namespace Game::Core::Service::Analytics {

IEventsProcessorStep& EventsProcessorStep::SetNext(IEventsProcessorStep& next) {
  _next = &next;
  return next;
}

void EventsProcessorStep::ProcessEventData(EventData eventData) {
  if (_next) _next->ProcessEventData(std::move(eventData));
}

void MultipleStepsEventsProcessor::PushEventData(EventData eventData) {
  ProcessEventData(std::move(eventData));
}

void StoppableEventsProcessingProcessorStep::SetIsProcessingStopped(bool isProcessingStopped) {
  _isProcessingStopped = isProcessingStopped;
  if (_isProcessingStopped) return;
  // The queue is emptied before the loop. If the step is stopped again midway, the remaining
  // events go into the new queue instead of the one being walked.
  for (auto& held : std::exchange(_queuedEventsList, {})) ProcessEventData(std::move(held));
}

void StoppableEventsProcessingProcessorStep::ProcessEventData(EventData eventData) {
  if (_isProcessingStopped) {
    _queuedEventsList.push_back(std::move(eventData));
    return;
  }
  ProcessActualData(eventData);
  EventsProcessorStep::ProcessEventData(std::move(eventData));
}

}  // namespace Game::Core::Service::Analytics
