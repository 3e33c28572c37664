#include "formgen/monitor/log_stream.hpp"

#include "formgen/file_system/file_system.hpp"

#include <ostream>

namespace formgen {

const char* const log_file_path = "c:\\rc_log.txt";

rc_stream::~rc_stream() {
    try {
        *this << std::endl;
        // One append per record, so records of different threads never interleave.
        fs::append_text(log_file_path, str());
    } catch (...) {
        // The record is lost; logging never disturbs the caller.
    }
}

}  // namespace formgen
