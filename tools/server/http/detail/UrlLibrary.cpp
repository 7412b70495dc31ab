// Boost.URL's compiled part, which Debian ships only as source: built once here, for the decoding of targets and forms.
#include <boost/url/src.hpp>
