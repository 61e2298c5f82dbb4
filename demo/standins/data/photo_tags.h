#pragma once

#include "standins/samples.h"

namespace demo {

/// The bib that the sample photo `number` of an event shows, counting from 1.
inline int bibOnPhoto(int number)
{
    if (number <= 5)
        return (number % 2 == 1 ? sample::demoRunner : sample::winner).number();
    return sample::demoRunner.number() + 1 + number % 50;
}

} // namespace demo
