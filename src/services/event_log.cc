#include "services/event_log.h"

#include <fstream>
#include <system_error>

#include "engine/log.h"

EventLog::EventLog(std::filesystem::path file,
                   std::function<std::chrono::system_clock::time_point()> now,
                   std::uintmax_t maxBytes)
    : file_(std::move(file)), now_(std::move(now)), maxBytes_(maxBytes) {
  if (!now_) now_ = [] { return std::chrono::system_clock::now(); };
  std::error_code missing;
  const std::uintmax_t size = std::filesystem::file_size(file_, missing);
  if (!missing) size_ = size;
}

bool EventLog::CanWrite(const std::filesystem::path& file) {
  std::error_code ignored;
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ignored);
  std::ofstream out(file, std::ios::app);
  return static_cast<bool>(out);
}

void EventLog::Send(const std::string& name, const nlohmann::json& value) {
  if (IsEnabled()) Write(name, value);
}

void EventLog::Write(const std::string& name, const nlohmann::json& value) {
  // The object's members in the order the JSON writer gives them, each value written by it, put
  // together by hand: an object built for every event cost more than writing it out.
  // A name that is not valid UTF-8 is written with replacement characters, never thrown on.
  std::string text = "{\"event\":";
  text += nlohmann::json(name).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  if (!value.is_null()) {
    text += ",\"params\":{\"";
    text += ParameterValue;
    text += "\":" + value.dump();
    text += '}';
  }
  text += ",\"time\":";
  text += nlohmann::json(std::chrono::duration<double>(now_().time_since_epoch()).count()).dump();
  text += "}\n";
  MakeRoomFor(text.size());
  if (!out_.is_open()) out_.open(file_, std::ios::app);
  out_ << text;
  out_.flush();
  if (out_) {
    size_ += text.size();
    return;
  }
  out_.close();
  out_.clear();
  if (!reportedFailure_) {
    reportedFailure_ = true;
    engine::Log("analytics: events cannot be written to the data folder");
  }
}

void EventLog::MakeRoomFor(std::uintmax_t incoming) {
  if (size_ == 0 || size_ + incoming <= maxBytes_) return;
  out_.close();
  std::filesystem::path older = file_;
  older += ".1";
  std::error_code failed;
  std::filesystem::rename(file_, older, failed);
  // Kept bounded even where it cannot be moved: the older events go first.
  if (failed) std::filesystem::remove(file_, failed);
  size_ = 0;
}
