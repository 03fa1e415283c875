#pragma once

// Windows keeps who may read a file in its access lists, which no test here
// can set for one thread (and Wine does not apply): file modes never apply.
class OrdinaryRights
{
public:
    OrdinaryRights() = default;
    OrdinaryRights(const OrdinaryRights &) = delete;
    OrdinaryRights &operator=(const OrdinaryRights &) = delete;

    bool apply() const { return false; }
};
