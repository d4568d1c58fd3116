/*
 * Gives INoteDataSource its out-of-line destructor, which does no work of its own.
 */
#include "plot/INoteDataSource.h"

INoteDataSource::~INoteDataSource() = default;
