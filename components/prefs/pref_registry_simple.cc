/*
 * Wraps a typed default in a base::Value and hands it to RegisterPreference, which checks and
 * stores it. The parameter's type selects the base::Value constructor and with it the value type
 * that PrefService later expects of stored and newly set values.
 */
#include "components/prefs/pref_registry_simple.h"

#include <utility>

PrefRegistrySimple::PrefRegistrySimple() = default;

PrefRegistrySimple::~PrefRegistrySimple() = default;

void PrefRegistrySimple::RegisterBooleanPref(std::string_view path,
                                             bool default_value,
                                             uint32_t flags) {
  RegisterPreference(path, base::Value(default_value), flags);
}

void PrefRegistrySimple::RegisterIntegerPref(std::string_view path,
                                             int default_value,
                                             uint32_t flags) {
  RegisterPreference(path, base::Value(default_value), flags);
}

// The parameter converts an integer argument first, so a default of 1 registers a DOUBLE
// preference holding 1.0, not an INTEGER one.
void PrefRegistrySimple::RegisterDoublePref(std::string_view path,
                                            double default_value,
                                            uint32_t flags) {
  RegisterPreference(path, base::Value(default_value), flags);
}

void PrefRegistrySimple::RegisterStringPref(std::string_view path,
                                            std::string_view default_value,
                                            uint32_t flags) {
  RegisterPreference(path, base::Value(default_value), flags);
}

void PrefRegistrySimple::RegisterListPref(std::string_view path,
                                          base::Value::List default_value,
                                          uint32_t flags) {
  // Moved because a base::Value::List has no implicit copy; a caller that wants to keep its list
  // passes a Clone().
  RegisterPreference(path, base::Value(std::move(default_value)), flags);
}

void PrefRegistrySimple::RegisterListPref(std::string_view path,
                                          uint32_t flags) {
  // Three arguments select the overload that takes a default, so this does not call itself.
  RegisterListPref(path, base::Value::List(), flags);
}

void PrefRegistrySimple::RegisterDictionaryPref(std::string_view path,
                                                base::Value::Dict default_value,
                                                uint32_t flags) {
  RegisterPreference(path, base::Value(std::move(default_value)), flags);
}

void PrefRegistrySimple::RegisterDictionaryPref(std::string_view path,
                                                uint32_t flags) {
  // As with lists, the explicit empty dictionary selects the other overload.
  RegisterDictionaryPref(path, base::Value::Dict(), flags);
}
