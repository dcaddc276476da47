// The opponents of a moving object, seen as moving objects.
//
// Design of the battle's object lists (the battle declares its lists with the aliases below):
// the battle keeps its players and its enemies in two lists of shared pointers of their own
// element types, `PlayerList` and `EnemyList`, so that the battle, the event runner and the
// scripts reach Player and Enemy members without casts. A moving object does not hold either
// list type: it holds an `OpponentList`, a non-owning view that refers to one of the two lists
// (the enemy list for a player, the player list for an enemy or a soul) and iterates it as
// MovingObject references. The view is made from the address of the list itself, so it always
// sees the list as it is now (objects appended during a pass included), and it never casts one
// list type into another. The list must outlive every object that points at it, which the battle
// guarantees by owning both the lists and, through them, the objects.
#pragma once

#include <concepts>
#include <cstddef>
#include <list>
#include <memory>
#include <new>
#include <type_traits>

class MovingObject;
class Player;
class Enemy;

using PlayerList = std::list<std::shared_ptr<Player>>;
using EnemyList = std::list<std::shared_ptr<Enemy>>;

class OpponentList {
    // Room for one std::list iterator (a node pointer in every standard library we build with).
    struct Cursor {
        alignas(std::max_align_t) unsigned char bytes[2 * sizeof(void*)];
    };
    struct Ops {
        std::size_t (*size)(const void* list);
        void (*begin)(void* list, Cursor& out);
        void (*end)(void* list, Cursor& out);
        void (*next)(Cursor& c);
        bool (*equal)(const Cursor& a, const Cursor& b);
        MovingObject* (*get)(const Cursor& c);
    };

    template <typename T> struct OpsFor {
        using List = std::list<std::shared_ptr<T>>;
        using It = typename List::iterator;
        static_assert(sizeof(It) <= sizeof(Cursor::bytes) && std::is_trivially_copyable_v<It> &&
                      std::is_trivially_destructible_v<It>);
        static It& at(Cursor& c) { return *std::launder(reinterpret_cast<It*>(c.bytes)); }
        static const It& at(const Cursor& c) { return *std::launder(reinterpret_cast<const It*>(c.bytes)); }
        static std::size_t size(const void* l) { return static_cast<const List*>(l)->size(); }
        static void begin(void* l, Cursor& out) { ::new (out.bytes) It(static_cast<List*>(l)->begin()); }
        static void end(void* l, Cursor& out) { ::new (out.bytes) It(static_cast<List*>(l)->end()); }
        static void next(Cursor& c) { ++at(c); }
        static bool equal(const Cursor& a, const Cursor& b) { return at(a) == at(b); }
        static MovingObject* get(const Cursor& c) {
            T* object = at(c)->get();
            return object;  // T derives from MovingObject: an ordinary derived-to-base conversion
        }
        static constexpr Ops ops{&size, &begin, &end, &next, &equal, &get};
    };

public:
    class iterator {
    public:
        using value_type = MovingObject;
        using reference = MovingObject&;
        using pointer = MovingObject*;
        using difference_type = std::ptrdiff_t;
        using iterator_category = std::forward_iterator_tag;

        iterator() = default;
        MovingObject& operator*() const { return *ops_->get(cursor_); }
        MovingObject* operator->() const { return ops_->get(cursor_); }
        iterator& operator++() {
            ops_->next(cursor_);
            return *this;
        }
        iterator operator++(int) {
            iterator old = *this;
            ops_->next(cursor_);
            return old;
        }
        bool operator==(const iterator& o) const {
            if (ops_ == nullptr || o.ops_ == nullptr) return ops_ == o.ops_;
            return ops_->equal(cursor_, o.cursor_);
        }

    private:
        friend class OpponentList;
        const Ops* ops_ = nullptr;
        Cursor cursor_{};
    };

    // No opponents.
    OpponentList() = default;
    // A view of the battle's list at this address (a PlayerList or an EnemyList, or in tests a list
    // of any other moving-object class).
    template <typename T>
    requires std::derived_from<T, MovingObject> OpponentList(
        std::list<std::shared_ptr<T>>* list)  // NOLINT: converts on purpose
        : list_(list), ops_(list ? &OpsFor<T>::ops : nullptr) {}

    bool empty() const { return size() == 0; }
    std::size_t size() const { return ops_ ? ops_->size(list_) : 0; }
    // The first opponent (enemies read the first player), or null when there is none.
    MovingObject* front() const { return empty() ? nullptr : &*begin(); }

    iterator begin() const { return iteratorFrom(ops_ ? ops_->begin : nullptr); }
    iterator end() const { return iteratorFrom(ops_ ? ops_->end : nullptr); }

    // True when this view refers to that very list.
    template <typename T> bool refersTo(const std::list<std::shared_ptr<T>>* list) const {
        return list_ != nullptr && list_ == static_cast<const void*>(list);
    }

private:
    iterator iteratorFrom(void (*place)(void* list, Cursor& out)) const {
        iterator it;
        if (place) {
            it.ops_ = ops_;
            place(list_, it.cursor_);
        }
        return it;
    }

    void* list_ = nullptr;
    const Ops* ops_ = nullptr;
};
