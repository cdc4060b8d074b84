// Boost.JSON itself, where no compiled one is linked.
#ifdef QUOR_HEADER_ONLY_DEPENDENCIES
#include <boost/json/src.hpp>
#endif
